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
  // x after 9 characters: 20 + 63 = 83; " + " advances t(83 + 10.5) + 7 = 100.
  ASSERT_EQ(plusCalls.size(), 4u);
  EXPECT_EQ(plusCalls[0], "TextOut(83,34, + )");
  EXPECT_EQ(plusCalls[1], "TextOut(" + std::to_string(100 + 29 * 7) + ",34, + )");
  EXPECT_EQ(plusCalls[2], "TextOut(" + std::to_string(100 + 29 * 7 + 17 + 19 * 7) + ",34,+)");
  EXPECT_EQ(plusCalls[3], "TextOut(" + std::to_string(20 + 39 * 7) + ",48, + )");
  EXPECT_EQ(end.widest, 100 + 29 * 7 + 17 + 19 * 7);
  // Below: t(48 + 21) = 69, "Realized in the structure:", the name at 83, end at 97.
  EXPECT_TRUE(HasRun(canvas.calls, {"Font(Arial,10,0)", "TextOut(20,69,Realized in the structure:)",
                                    "Font(Arial,10,1)", "TextOut(20,83,Multiplexer)"}));
  EXPECT_EQ(end.y, 97);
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
