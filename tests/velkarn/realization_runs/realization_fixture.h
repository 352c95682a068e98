/*
 * Shared helpers for the realization tests. Workbench holds the circuit model that RealizeMuxTree
 * writes into. Sum parses text into a Cover. Labels, Labels4 and Ints copy fixed-size arrays into
 * vectors, so gmock matchers can compare them with literal lists.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn::testing {

// The diagram model a realization writes into.
struct Workbench {
  engine::Circuit model;
};

// The cover of a well-formed sum of products.
inline engine::Cover Sum(const std::string& text) {
  engine::ParsedSum parsed = engine::ParseSumOfProducts(text);
  // A failed parse is a non-fatal expectation, so the test goes on and still receives a cover of
  // whatever products the parse left.
  EXPECT_TRUE(parsed.Ok()) << text << ": " << parsed.Fault;
  return engine::Cover{std::move(parsed.Products)};
}

inline std::vector<std::string> Labels(const std::array<std::string, 16>& labels, int count) {
  // count must lie in 0..16; for example, Labels(a, 3) gives a[0], a[1] and a[2].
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
