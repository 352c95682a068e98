/*
 * Checks CheckText on the literal entry, which cleans and validates the function text in place. It
 * returns -1 on a refusal, 0 for an empty or blank text and 1 for an accepted one. A refusal shows
 * one plain message, leaves the cleaned text in FunctionText and records in FunctionTextFault the
 * index the cursor should move to. An accepted text is normalized: lower case, no blanks,
 * duplicate literals and terms dropped, literals ordered from the highest variable down, and the
 * canonical lists emptied.
 */
#include "velkarn/document/literal_parser.h"

#include <gtest/gtest.h>

#include "literal_fixture.h"
#include "velkarn/windows/literal_entry.h"

namespace velkarn {
namespace {

using testing::LiteralWindows;

struct Refusal {
  const char* input;
  const char* message;
  const char* textAfter;  // the text left in FunctionText
  std::size_t fault;      // where the cursor goes in it
};

TEST(LiteralCheckTest, EveryRefusalShowsItsMessage) {
  // Faults index the text left behind. In X1 + Y0 the Y sits at 5 with blanks kept. In x0~x0012
  // the literal ~x012 starts at 2, and its number is reported as x12.
  const Refusal cases[] = {
      {"x1y", "Forbidden character \"y\" has been used!!", "x1y", 2},
      {"X1 + Y0", "Forbidden character \"y\" has been used!!", "X1 + Y0", 5},
      {"x1*x2", "Forbidden character \"*\" has been used!!", "x1*x2", 2},
      {"x1\xC4\x85", "Forbidden character \"\xC4\x85\" has been used!!", "x1\xC4\x85", 2},
      {"1x", "Variable \"1x\" is not correct.\nVariable must fit in the range from x0 to x9!", "1x",
       0},
      {"x1+2x3", "Variable \"2x3\" is not correct.\nVariable must fit in the range from x0 to x9!",
       "x1+2x3", 3},
      {"x2~1", "Variable \"x2~1\" is not correct.\nVariable must fit in the range from x0 to x9!",
       "x2~1", 2},
      {"x1~+x2", "Variable \"x1~\" is not correct.\nVariable must fit in the range from x0 to x9!",
       "x1~+x2", 2},
      {"x1x", "Variable \"x\" is not correct.\nVariable must fit in the range from x0 to x9!",
       "x1x", 2},
      {"~x", "Variable \"~x\" is not correct!\nVariable must fit in the range from x0 to x9!", "~x",
       0},
      {"x12",
       "The number \"x12\" exceeds the number of variables!\nVariable must fit in the range from "
       "x0 to x9!",
       "x12", 0},
      {"x0~x0012",
       "The number \"x12\" exceeds the number of variables!\nVariable must fit in the range from "
       "x0 to x9!",
       "x0~x012", 2},
      {"x98765432109876", "Error occured while changing the string into number!", "x98765432109876",
       0},
  };
  for (const Refusal& c : cases) {
    LiteralWindows w;
    w.function.FunctionText = c.input;
    EXPECT_EQ(w.parts.literalEntry.CheckText(), -1) << c.input;
    EXPECT_EQ(w.Messages(), std::vector<std::string>{c.message}) << c.input;
    EXPECT_TRUE(w.ui.messages[0].plain);
    EXPECT_EQ(w.function.FunctionText, c.textAfter) << c.input;
    EXPECT_EQ(w.inputDialog.FunctionTextFault, c.fault) << c.input;
  }
}

TEST(LiteralCheckTest, AProductTermRefusalPutsTheFocusIntoTheText) {
  LiteralWindows w;
  w.inputDialog.Focused = InputDialog::Focus::GroupList;
  w.function.FunctionText = "x1 + x12";
  EXPECT_EQ(w.parts.literalEntry.CheckText(), -1);
  // A refusal moves the focus to the text box even when another control had it.
  EXPECT_EQ(w.inputDialog.Focused, InputDialog::Focus::FunctionText);
  EXPECT_EQ(w.function.FunctionText, "x1+x12");  // the cleaned text stays
  // 3 is where x12 starts once the blanks are removed.
  EXPECT_EQ(w.inputDialog.FunctionTextFault, 3u);
}

TEST(LiteralCheckTest, AnEmptyProductIsRefusedNotReadAsTheConstantOne) {
  // Repeated "+" collapse and trailing ones go, so only a leading "+" leaves an empty product.
  for (const char* input : {"+x1", "+", " + x1", "++x2~x1", "+x1+x2+"}) {
    LiteralWindows w;
    w.function.FunctionText = input;
    EXPECT_EQ(w.parts.literalEntry.CheckText(), -1) << input;
    EXPECT_EQ(w.Messages(), std::vector<std::string>{"An empty product term has been used!\n"
                                                     "Every product term must contain a variable "
                                                     "from x0 to x9!"})
        << input;
    EXPECT_EQ(w.function.FunctionText.front(), '+') << input;  // the cleaned text stays
    EXPECT_EQ(w.inputDialog.FunctionTextFault, 0u) << input;
  }
}

TEST(LiteralCheckTest, NormalizedTexts) {
  // x3~x3 keeps only ~x3, and x11 collapses to x1 rather than being read as eleven.
  const std::pair<const char*, const char*> cases[] = {
      {"x9~x7x3~x0 + x4~x7", "x9~x7x3~x0+~x7x4"},
      {"X1 + X1", "x1"},
      {"x3~x3", "~x3"},
      {"x11", "x1"},
      {"x1+", "x1"},
      {"x1+++", "x1"},
      {"x1++x2", "x1+x2"},
      {"~~x1", "~x1"},
      {"x1x0 + x0x1 + x2", "x1x0+x2"},
      {"x~x1", "~x1"},
      {"x0x1x2x3x4x5x6x7x8x9", "x9x8x7x6x5x4x3x2x1x0"},
  };
  for (const auto& [input, normalized] : cases) {
    LiteralWindows w;
    w.function.FunctionText = input;
    EXPECT_EQ(w.parts.literalEntry.CheckText(), 1) << input;
    EXPECT_EQ(w.function.FunctionText, normalized) << input;
    EXPECT_TRUE(w.ui.messages.empty()) << input;
  }
}

TEST(LiteralCheckTest, KeepsTheDistinctTermsAndEmptiesTheCanonicalLists) {
  LiteralWindows w;
  w.function.Ones = {"3"};
  w.function.DontCares = {"7"};
  w.function.FunctionText = "x9~x7x3~x0 + x4~x7 + ~x7x4";
  EXPECT_EQ(w.parts.literalEntry.CheckText(), 1);
  EXPECT_EQ(w.function.FunctionText, "x9~x7x3~x0+~x7x4");
  // An accepted literal text empties Ones and DontCares, and ~x7x4 is dropped as the same term as
  // x4~x7.
  EXPECT_TRUE(w.function.Ones.empty());
  EXPECT_TRUE(w.function.DontCares.empty());
}

TEST(LiteralCheckTest, AnEmptyOrBlankTextIsTheEmptyFunction) {
  for (const char* input : {"", "   "}) {
    LiteralWindows w;
    w.function.Ones = {"3"};
    w.function.FunctionText = input;
    // 0 marks the empty function: blanks alone leave an empty text and no message.
    EXPECT_EQ(w.parts.literalEntry.CheckText(), 0);
    EXPECT_EQ(w.function.FunctionText, "");
    EXPECT_TRUE(w.ui.messages.empty());
  }
}

TEST(LiteralCheckTest, TextHelpers) {
  EXPECT_EQ(RemoveSpaces(" x1 +  ~x2 "), "x1+~x2");
  // CollapseRepeats merges runs of a single character only, so the repeated pair x1x1 survives.
  EXPECT_EQ(CollapseRepeats("xx11++~~x2"), "x1+~x2");
  EXPECT_EQ(CollapseRepeats("x1x1"), "x1x1");
  engine::Notices notices;
  std::string text = "+";
  // CheckCharacters accepts a lone plus, drops trailing pluses and adds no notice.
  EXPECT_TRUE(CheckCharacters(text, notices));
  EXPECT_EQ(text, "+");
  text = "x1++";
  EXPECT_TRUE(CheckCharacters(text, notices));
  EXPECT_EQ(text, "x1");
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace velkarn
