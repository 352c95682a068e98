/*
 * Checks the width and complement helpers of the function model, the text of a product built from
 * two bit masks, and how variable names are cleared and appended.
 */
#include <gtest/gtest.h>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/product_text.h"

namespace velkarn {
namespace {

TEST(FunctionModel, BitsNeededIsTheSmallestWidthHoldingTheValue) {
  // Zero still takes one bit; widths stop at 10 bits, so 1024, which needs 11, gives -1.
  const std::pair<int, int> cases[] = {{0, 1},   {1, 1},    {2, 2},     {5, 3},
                                       {511, 9}, {512, 10}, {1023, 10}, {1024, -1}};
  for (auto [value, bits] : cases) EXPECT_EQ(BitsNeeded(value), bits) << value;
}

TEST(FunctionModel, NegativeMaskComplementsWithinTheWidth) {
  // 5 is 101 in 3 bits, and its complement 010 is 2.
  EXPECT_EQ(NegativeMask(5, 3), 2);
  EXPECT_EQ(NegativeMask(0, 1), 1);
  EXPECT_EQ(NegativeMask(0, 10), 1023);
  EXPECT_EQ(NegativeMask(1023, 10), 0);
}

TEST(FunctionModel, TermTextByIndexWritesVariablesFromX9Down) {
  // The first mask gives plain literals and the second negated ones: bits 9 and 3 plain, 7 and 0
  // negated, written from the highest bit down.
  EXPECT_EQ(engine::TermTextByIndex((1 << 9) | (1 << 3), (1 << 7) | 1), "x9~x7x3~x0");
  EXPECT_EQ(engine::TermTextByIndex(1 << 4, 1 << 7), "~x7x4");
  EXPECT_EQ(engine::TermTextByIndex(0, 0), "");
  // A bit in both masks is no literal.
  EXPECT_EQ(engine::TermTextByIndex(3, 2), "x0");
}

TEST(FunctionModel, VariableNamesAreClearedAndAppended) {
  FunctionDocument function;
  function.AddVariableName("x9");
  function.AddVariableName("x3");
  EXPECT_EQ(function.VariableNameCount, 2);
  EXPECT_EQ(function.VariableNames[1], "x3");
  // After clearing, the count is 0 and slot 0 reads empty, so old names are wiped, not only
  // uncounted.
  function.ClearVariableNames();
  EXPECT_EQ(function.VariableNameCount, 0);
  EXPECT_EQ(function.VariableNames[0], "");
}

}  // namespace
}  // namespace velkarn
