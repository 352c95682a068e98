#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/string_grid.h"

namespace velkarn::testing {

// The term tables and the diagram model a realization writes into.
struct Workbench {
  engine::StringGrid table;
  engine::StringGrid copy;
  engine::Circuit model;
};

inline std::vector<std::string> Labels(const std::array<std::string, 16>& labels, int count) {
  return {labels.begin(), labels.begin() + count};
}

inline std::vector<std::string> Labels4(const std::array<std::string, 4>& labels) {
  return {labels.begin(), labels.end()};
}

template <typename T, std::size_t N>
std::vector<int> Ints(const std::array<T, N>& values, int count = N) {
  return {values.begin(), values.begin() + count};
}

}  // namespace velkarn::testing
