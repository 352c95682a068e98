#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// Compares with the golden file; a difference (or a missing file) writes the actual
// text beside it as "*.actual" for review.
inline void ExpectGolden(const std::filesystem::path& golden, const std::string& actual) {
  if (std::filesystem::exists(golden) && ReadAll(golden) == actual) return;
  std::ofstream(std::filesystem::path(golden.string() + ".actual"), std::ios::binary) << actual;
  ADD_FAILURE() << golden << " differs; see " << golden << ".actual";
}

}  // namespace testing_support
