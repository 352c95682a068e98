#include "velkarn/diagram/heading.h"

#include <gtest/gtest.h>

#include "platform/testing/recording_canvas.h"
#include "tests/velkarn/diagram/canvas_calls.h"

namespace velkarn::diagram {
namespace {

using platform::testing::RecordingCanvas;

// 120 characters with "+" at positions 10, 40, 60 and 100 (1-based): the first two are
// widened, the line breaks after the third, the counter is 50 again at the fourth.
TEST(HeadingTest, FunctionTextBreaksAfterThePlusPastFiftyCharacters) {
  std::string text(120, 'a');
  for (int position : {10, 40, 60, 100}) text[position - 1] = '+';
  RecordingCanvas canvas;
  canvas.SetFont({"Arial", 10, 0});  // 7 pixels a character, 14 a line
  const HeadingEnd end = WriteHeading(canvas, text, "Multiplexer", 20, 20);
  const auto pluses = Starting(canvas.calls, "TextOut");
  std::vector<std::string> plusCalls;
  for (const std::string& call : pluses) {
    if (call.find("+") != std::string::npos) plusCalls.push_back(call);
  }
  // x after 9 characters: 20 + 63 = 83; a widened "+" takes t(83 + 10.5) + 7 - 83 = 17
  // pixels and stands in their middle, at 83 + (17 - 7) / 2 = 88.
  ASSERT_EQ(plusCalls.size(), 4u);
  EXPECT_EQ(plusCalls[0], "TextOut(88,34,+)");
  EXPECT_EQ(plusCalls[1], "TextOut(" + std::to_string(100 + 29 * 7 + 5) + ",34,+)");
  EXPECT_EQ(plusCalls[2], "TextOut(" + std::to_string(100 + 29 * 7 + 17 + 19 * 7) + ",34,+)");
  EXPECT_EQ(plusCalls[3], "TextOut(" + std::to_string(20 + 39 * 7 + 5) + ",48,+)");
  EXPECT_EQ(end.widest, 100 + 29 * 7 + 17 + 19 * 7);
  // Below: t(48 + 21) = 69, "Realized in the structure:", the name at 83, end at 97.
  EXPECT_TRUE(HasRun(canvas.calls, {"Font(Arial,10,0)", "TextOut(20,69,Realized in the structure:)",
                                    "Font(Arial,10,1)", "TextOut(20,83,Multiplexer)"}));
  EXPECT_EQ(end.y, 97);
}

// Where each character of the function line was written, in the order written.
struct Written {
  int left, right;
  char ch;
};
std::vector<Written> FunctionLine(const RecordingCanvas& canvas, int y) {
  std::vector<Written> line;
  const std::string prefix = "TextOut(";
  for (const std::string& call : Starting(canvas.calls, prefix)) {
    const std::size_t comma = call.find(',');
    const std::size_t second = call.find(',', comma + 1);
    if (std::stoi(call.substr(comma + 1)) != y) continue;
    const std::string text = call.substr(second + 1, call.size() - second - 2);
    const int left = std::stoi(call.substr(prefix.size()));
    // Blanks around a glyph are room, not ink: the glyph starts after them.
    const std::size_t ink = text.find_first_not_of(' ');
    line.push_back(
        {left + 7 * static_cast<int>(ink), left + 7 * static_cast<int>(ink + 1), text[ink]});
  }
  return line;
}

// A "+" of the function line stands with as much room before it as after it.
TEST(HeadingTest, PlusHasEqualRoomOnEitherSide) {
  RecordingCanvas canvas;
  canvas.SetFont({"Arial", 10, 0});  // 7 pixels a character, 14 a line
  WriteHeading(canvas, "x1x0+~x1+x2", "Multiplexer", 10, 10);
  const std::vector<Written> line = FunctionLine(canvas, 24);
  ASSERT_EQ(line.size(), 11u);
  for (std::size_t i : {4u, 8u}) {
    ASSERT_EQ(line[i].ch, '+');
    EXPECT_EQ(line[i].left - line[i - 1].right, line[i + 1].left - line[i].right) << i;
    EXPECT_GT(line[i].left, line[i - 1].right) << i;
  }
}

// The heading reports the right end of its widest line, whichever line that is.
TEST(HeadingTest, RightEndOfTheWidestLine) {
  struct Case {
    std::string function, structure;
    int right;
  };
  const Case cases[] = {
      // "Function after minimization:" (28 characters) is the widest.
      {"x0", "Tree", 10 + 28 * 7},
      // The structure name (40 characters).
      {"x0", std::string(40, 'M'), 10 + 40 * 7},
      // The function: "x1x0", the room of the "+" (17), 40 characters.
      {"x1x0+" + std::string(40, 'a'), "Tree", 10 + 4 * 7 + 17 + 40 * 7},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    canvas.SetFont({"Arial", 10, 0});
    EXPECT_EQ(WriteHeading(canvas, c.function, c.structure, 10, 10).right, c.right)
        << c.function << " / " << c.structure;
  }
}

TEST(HeadingTest, FiftyCharactersNeverBreak) {
  std::string text(50, 'a');
  text[49] = '+';
  RecordingCanvas canvas;
  canvas.SetFont({"Arial", 10, 0});
  EXPECT_EQ(WriteHeading(canvas, text, "", 0, 0).y, 14 + 21 + 14 + 14);
}

}  // namespace
}  // namespace velkarn::diagram
