/*
 * Checks ExpandLiteral, which turns a checked literal text into the minterm list Ones. The list
 * covers only the variables the text uses, with columns running from the highest variable down. It
 * returns 0 when done and 1 when stopped. Large tables pace through the progress dialog and the
 * fake clock, so a stop raised from onProcessEvents can end the run and restore the backup text.
 * The random test compares the list with a brute-force evaluation of the typed products.
 */
#include <gtest/gtest.h>

#include <random>

#include "literal_fixture.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/literal_entry.h"

namespace velkarn {
namespace {

using testing::LiteralWindows;

TEST(LiteralExpansionTest, MintermsOverTheUsedVariables) {
  // x9~x7x3~x0 + ~x7x4 over x9 x7 x4 x3 x0: the first term is 1 0 - 1 0, the
  // second - 0 1 - -; five columns, although the highest variable is x9.
  LiteralWindows w;
  EXPECT_EQ(w.parts.runs.ExpandLiteral("x9~x7x3~x0+~x7x4"), 0);
  EXPECT_EQ(w.Names(), (std::vector<std::string>{"x9", "x7", "x4", "x3", "x0"}));
  // The column weights are 16 8 4 2 1. The first term gives 10010 and 10110, which are 18 and 22.
  // The second term gives 4 to 7 and 20 to 23.
  EXPECT_EQ(w.function.Ones, (TextList{"4", "5", "6", "7", "18", "20", "21", "22", "23"}));
  EXPECT_FALSE(w.progressDialog.Visible);
}

TEST(LiteralExpansionTest, AnEmptyTermIsEveryCombination) {
  LiteralWindows w;
  // Expansion does not refuse a leading plus; it reads the empty product as true for every
  // combination.
  EXPECT_EQ(w.parts.runs.ExpandLiteral("+x1"), 0);
  EXPECT_EQ(w.Names(), (std::vector<std::string>{"x1"}));
  EXPECT_EQ(w.function.Ones, (TextList{"0", "1"}));
}

TEST(LiteralExpansionTest, LargeTablesShowProgressAndCanBeStopped) {
  LiteralWindows w;
  w.clock.stepPerReading = 5;
  w.function.FunctionText = "x1";
  w.function.FunctionTextBackup = "x9+x8+x7+x6+x5+x4+x3+x2+x1+x0";
  int steps = 0;
  w.ui.onProcessEvents = [&] {
    if (++steps == 3) w.progressDialog.StopProcess();
  };
  EXPECT_EQ(w.parts.runs.ExpandLiteral(w.function.FunctionTextBackup), 1);
  EXPECT_EQ(w.Messages(), std::vector<std::string>{"Process stopped!"});
  EXPECT_EQ(w.function.FunctionText, w.function.FunctionTextBackup);
  EXPECT_FALSE(w.progressDialog.Visible);
  // Ten single-variable terms cover all 1024 combinations except zero, giving 1023 distinct
  // minterms.
  EXPECT_EQ(w.progressDialog.ProgressBar.Max, 1 + 1023);  // the header and the distinct minterms
}

TEST(LiteralExpansionTest, RunsToTheEndWithTheBarFull) {
  LiteralWindows w;
  w.clock.stepPerReading = 5;
  EXPECT_EQ(w.parts.runs.ExpandLiteral("x9+x8+x7+x6+x5+x4+x3+x2+x1+x0"), 0);
  EXPECT_TRUE(w.progressDialog.Visible);
  EXPECT_EQ(w.progressDialog.ProgressBar.Position, 1023);
  EXPECT_EQ(w.function.Ones.size(), 1023u);
  // Zero is the only combination with no variable set, so the list starts at 1.
  EXPECT_EQ(w.function.Ones.front(), "1");
  EXPECT_GT(w.ui.processEventsCalls, 0);
}

// For random sums of products, the minterms are exactly the combinations of the
// used variables, in the stored order, where one of the typed products is 1.
TEST(LiteralExpansionTest, MintermsAreWhereTheTypedFunctionIsOne) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::pair<int, int>> products;  // PosMask, NegMask
    std::string text;
    const int terms = 1 + static_cast<int>(random() % 6);
    for (int t = 0; t < terms; ++t) {
      int pos = 0, neg = 0;
      std::string product;
      const int literals = 1 + static_cast<int>(random() % 4);
      for (int l = 0; l < literals; ++l) {
        const int k = static_cast<int>(random() % 10);
        // A variable already in the product is skipped, so each product has one to four distinct
        // literals and pos and neg never overlap.
        if (((pos | neg) >> k) & 1) continue;
        if (random() % 2 == 0) {
          pos |= 1 << k;
          product += "x" + std::to_string(k);
        } else {
          neg |= 1 << k;
          product += "~x" + std::to_string(k);
        }
      }
      products.emplace_back(pos, neg);
      text += (t > 0 ? " + " : "") + product;
    }
    // Now and then a trailing "+", which is dropped.
    if (round % 10 == 0) text += " +";
    LiteralWindows w;
    w.function.FunctionText = text;
    ASSERT_EQ(w.parts.literalEntry.CheckText(), 1) << text;
    // When normalizing leaves a single term there is no plus, and ExpandLiteral is not called for
    // it.
    if (w.function.FunctionText.find('+') == std::string::npos) continue;
    ASSERT_EQ(w.parts.runs.ExpandLiteral(w.function.FunctionText), 0);

    const std::vector<std::string> names = w.Names();
    int used = 0;
    for (const auto& [pos, neg] : products) used |= pos | neg;
    std::vector<int> variables;  // the used variables, highest first
    for (int k = 9; k >= 0; --k) {
      if ((used >> k) & 1) variables.push_back(k);
    }
    ASSERT_EQ(names.size(), variables.size()) << text;
    for (std::size_t c = 0; c < names.size(); ++c)
      ASSERT_EQ(names[c], "x" + std::to_string(variables[c]));

    TextList expected;
    const int n = static_cast<int>(variables.size());
    for (int value = 0; value < (1 << n); ++value) {
      int assignment = 0;  // over x0..x9
      for (int c = 0; c < n; ++c) {
        // Column c carries bit n-1-c of value, so the first, highest variable is the most
        // significant bit; with only x9 and x0 used, value 2 sets x9.
        if ((value >> (n - 1 - c)) & 1) assignment |= 1 << variables[c];
      }
      bool one = false;
      for (const auto& [pos, neg] : products) {
        one = one || ((assignment & pos) == pos && (assignment & neg) == 0);
      }
      if (one) expected.push_back(std::to_string(value));
    }
    ASSERT_EQ(w.function.Ones, expected) << text;
  }
}

}  // namespace
}  // namespace velkarn
