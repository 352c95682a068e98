#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "tests/velkarn/function/function_fixture.h"
#include "tests/velkarn/function/minimize_oracle.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {
namespace {

// Random functions of 1 to 10 variables: the engine writes exactly the text of
// the step-by-step transcription, and that text covers every One and no Zero.
TEST(MinimizationOracle, RandomFunctionsMatchTheStepByStepTranscription) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(random() % 10);
    const int combinations = 1 << n;
    // The transcription compares every pair: keep its level-0 size moderate for
    // wide functions, and let narrow ones be anything from sparse to full.
    const int cap = n <= 7 ? combinations : 40 + static_cast<int>(random() % 90);
    const int onePercent = static_cast<int>(random() % 101);
    const int dontCarePercent = static_cast<int>(random() % 40);
    std::vector<int> ones, zeros, dontCares;
    for (int m = 0; m < combinations; ++m) {
      const int roll = static_cast<int>(random() % 100);
      const bool room = static_cast<int>(ones.size() + dontCares.size()) < cap;
      if (room && roll < onePercent) {
        ones.push_back(m);
      } else if (room && roll < onePercent + dontCarePercent * (100 - onePercent) / 100) {
        dontCares.push_back(m);
      } else {
        zeros.push_back(m);
      }
    }
    if (ones.empty()) ones.push_back(static_cast<int>(random() % combinations));
    std::erase(zeros, ones.back());
    std::erase(dontCares, ones.back());
    // The width comes from the largest term of the groups, so name the top one.
    if (ones.back() < combinations / 2 &&
        (dontCares.empty() || dontCares.back() < combinations / 2) &&
        (zeros.empty() || zeros.back() != combinations - 1)) {
      zeros.push_back(combinations - 1);
      std::erase(dontCares, combinations - 1);
    }
    // Give the engine only some of the Zeros: it completes the rest.
    std::vector<int> givenZeros;
    for (int zero : zeros) {
      if (random() % 3 == 0 || zero == combinations - 1) givenZeros.push_back(zero);
    }

    FunctionWindows windows;
    const std::string text = windows.MinimizeCanonical(ones, givenZeros, dontCares);
    SCOPED_TRACE("round " + std::to_string(round) + ", n " + std::to_string(n));
    ASSERT_EQ(text, OracleMinimize(ones, dontCares, n));
    ASSERT_EQ(windows.function.Zeros, Lines(zeros));
    for (int one : ones) ASSERT_TRUE(TextCovers(text, one)) << one;
    for (int zero : zeros) ASSERT_FALSE(TextCovers(text, zero)) << zero;
  }
}

// Functions with many prime implicants: the cover order decides which survive.
TEST(MinimizationOracle, SymmetricFunctionsWithManyPrimesMatch) {
  for (int n = 3; n <= 7; ++n) {
    for (int low = 1; low < n; ++low) {
      std::vector<int> ones, dontCares;
      for (int m = 0; m < (1 << n); ++m) {
        const int weight = std::popcount(static_cast<unsigned>(m));
        if (weight >= low && weight <= low + 1) ones.push_back(m);
        if (weight == low + 2) dontCares.push_back(m);
      }
      FunctionWindows windows;
      const std::string text = windows.MinimizeCanonical(ones, {0}, dontCares);
      EXPECT_EQ(text, OracleMinimize(ones, dontCares, n)) << n << " " << low;
    }
  }
}

}  // namespace
}  // namespace velkarn::testing

namespace velkarn::testing {
namespace {

// Lists read from a file are taken as the file gives them: a term may repeat, in
// one group or in both, and come out of order. The text still follows the steps.
TEST(MinimizationOracle, RepeatedAndUnorderedTermsMatchTheTranscription) {
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    const int n = 1 + static_cast<int>(random() % 6);
    const int combinations = 1 << n;
    std::vector<int> ones, dontCares;
    const int count = 1 + static_cast<int>(random() % (combinations + 4));
    for (int k = 0; k < count; ++k) {
      const int term = static_cast<int>(random() % combinations);
      (random() % 3 == 0 ? dontCares : ones).push_back(term);
    }
    if (ones.empty()) ones.push_back(0);
    int width = 0;
    for (int term : ones)
      width = std::max(
          width, term == 0 ? 1 : static_cast<int>(std::bit_width(static_cast<unsigned>(term))));
    for (int term : dontCares)
      width = std::max(
          width, term == 0 ? 1 : static_cast<int>(std::bit_width(static_cast<unsigned>(term))));

    FunctionWindows windows;
    windows.function.Ones = Lines(ones);
    windows.function.DontCares = Lines(dontCares);
    windows.parts.runs.MinimizeCanonical();
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(windows.function.FunctionText, OracleMinimize(ones, dontCares, width));
  }
}

}  // namespace
}  // namespace velkarn::testing
