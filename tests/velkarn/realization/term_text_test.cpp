/*
 * Checks the text helpers for sum-of-products terms: counting distinct variable numbers,
 * recognizing one literal, complementing a literal or constant, and marking a literal's digit in
 * positive or negative flag arrays.
 */
#include "velkarn/engine/term_text.h"

#include <gtest/gtest.h>

namespace velkarn {
namespace {

TEST(TermTextTest, CountVariablesCountsDistinctVariableNumbers) {
  // x3 appears twice, once complemented, and counts once; constants and empty text have no
  // variables.
  EXPECT_EQ(engine::CountVariables("~x3x3"), 1);
  EXPECT_EQ(engine::CountVariables("x9~x7+x4"), 3);
  EXPECT_EQ(engine::CountVariables("x0+x1+x2+x3+x4+x5+x6+x7+x8+x9"), 10);
  EXPECT_EQ(engine::CountVariables("1"), 0);
  EXPECT_EQ(engine::CountVariables(""), 0);
}

TEST(TermTextTest, IsSingleLiteral) {
  EXPECT_TRUE(engine::IsSingleLiteral("x5"));
  EXPECT_TRUE(engine::IsSingleLiteral("~x0"));
  // Only x plus exactly one digit, with at most one leading tilde, passes; x12, bare x and
  // trailing characters fail.
  for (const char* text : {"", "0", "1", "x", "~x", "x12", "x1x2", "~x1~", "y1", "x1+"}) {
    EXPECT_FALSE(engine::IsSingleLiteral(text)) << text;
  }
}

TEST(TermTextTest, ComplementLiteral) {
  EXPECT_EQ(engine::ComplementLiteral("0"), "1");
  EXPECT_EQ(engine::ComplementLiteral("1"), "0");
  EXPECT_EQ(engine::ComplementLiteral("~x5"), "x5");
  EXPECT_EQ(engine::ComplementLiteral("x5"), "~x5");
}

TEST(TermTextTest, MarkLiteralIgnoresWhatIsNotAVariable) {
  engine::LiteralFlags positive{}, negative{};
  for (const char* token : {"x3", "~x7", "x", "~x", "x12", "xa", "3"})
    engine::MarkLiteral(token, positive, negative);
  // Only x3 and ~x7 set a flag, each at its digit's index; the other tokens change neither array.
  EXPECT_EQ(positive, (engine::LiteralFlags{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(negative, (engine::LiteralFlags{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
}

}  // namespace
}  // namespace velkarn
