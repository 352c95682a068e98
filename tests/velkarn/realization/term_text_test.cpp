#include "velkarn/engine/term_text.h"

#include <gtest/gtest.h>

namespace velkarn {
namespace {

TEST(TermTextTest, CountVariablesCountsDistinctVariableNumbers) {
  EXPECT_EQ(CountVariables("~x3x3"), 1);
  EXPECT_EQ(CountVariables("x9~x7+x4"), 3);
  EXPECT_EQ(CountVariables("x0+x1+x2+x3+x4+x5+x6+x7+x8+x9"), 10);
  EXPECT_EQ(CountVariables("1"), 0);
  EXPECT_EQ(CountVariables(""), 0);
}

TEST(TermTextTest, IsSingleLiteral) {
  EXPECT_TRUE(IsSingleLiteral("x5"));
  EXPECT_TRUE(IsSingleLiteral("~x0"));
  for (const char* text : {"", "0", "1", "x", "~x", "x12", "x1x2", "~x1~", "y1", "x1+"}) {
    EXPECT_FALSE(IsSingleLiteral(text)) << text;
  }
}

TEST(TermTextTest, HasComplementaryPairNeedsBothAsWholeTerms) {
  EXPECT_TRUE(HasComplementaryPair("x1+~x2x0+~x1+"));
  EXPECT_TRUE(HasComplementaryPair("~x9+x9+"));
  EXPECT_FALSE(HasComplementaryPair("x1~x1+"));
  EXPECT_FALSE(HasComplementaryPair("x1x0+~x1+"));
  EXPECT_FALSE(HasComplementaryPair("x1+~x2+"));
  EXPECT_FALSE(HasComplementaryPair("0+"));
}

TEST(TermTextTest, ComplementLiteral) {
  EXPECT_EQ(ComplementLiteral("0"), "1");
  EXPECT_EQ(ComplementLiteral("1"), "0");
  EXPECT_EQ(ComplementLiteral("~x5"), "x5");
  EXPECT_EQ(ComplementLiteral("x5"), "~x5");
}

TEST(TermTextTest, MarkLiteralIgnoresWhatIsNotAVariable) {
  LiteralFlags positive{}, negative{};
  for (const char* token : {"x3", "~x7", "x", "~x", "x12", "xa", "3"})
    MarkLiteral(token, positive, negative);
  EXPECT_EQ(positive, (LiteralFlags{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(negative, (LiteralFlags{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
}

}  // namespace
}  // namespace velkarn
