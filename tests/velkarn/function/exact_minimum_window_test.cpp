// "Exact minimum" in the window logic: the entries minimize to an exact cover, the
// main window describes it below the function, and Stop keeps the best cover so far.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/literal_entry.h"

namespace velkarn::testing {
namespace {

// Four variables whose ordinary cover takes 5 products where 4 suffice.
const std::vector<int> kFiveForFour = {0, 1, 3, 5, 8, 12, 13, 14};

class ExactMinimumWindows : public ::testing::Test {
 protected:
  // Fills the Ones and presses the canonical entry's OK.
  std::string EnterCanonical(const std::vector<int>& ones) {
    windows.function.Ones = Lines(ones);
    windows.function.Zeros.clear();
    windows.function.DontCares.clear();
    windows.inputDialog.AcceptCanonicalEntry();
    return windows.function.FunctionText;
  }
  // The labels above the diagram, as the main window shows them now.
  DiagramViewLogic& View() {
    view.ShowFunctionLabels();
    return view;
  }

  FunctionWindows windows;
  DiagramViewLogic view{
      windows.ui, windows.function, windows.mainWindow, windows.parts.diagramEngine,
      nullptr,    nullptr};
};

TEST_F(ExactMinimumWindows, TheCanonicalEntryMinimizesExactlyAndTheMainWindowSaysSo) {
  const int ordinaryLabelTop = View().StructureCaption.Top;
  EXPECT_NE(EnterCanonical(kFiveForFour), "x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0");
  EXPECT_FALSE(windows.mainWindow.ExactCover.has_value());
  EXPECT_EQ(View().ExactCoverLabel.Caption, "");
  EXPECT_EQ(View().StructureCaption.Top, ordinaryLabelTop);

  windows.inputDialog.ExactMinimum = true;
  EXPECT_EQ(EnterCanonical(kFiveForFour), "x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0");
  const std::string said = "Exact minimum: 4 products, 12 literals; the usual cover has 5 products";
  EXPECT_EQ(windows.mainWindow.StatusText, said);
  EXPECT_EQ(View().ExactCoverLabel.Caption, said);
  EXPECT_GT(View().StructureCaption.Top, ordinaryLabelTop);
  EXPECT_TRUE(windows.ui.messages.empty());

  // Another text in the function (a file opened, say) is not described as exact.
  windows.function.FunctionText = "x3+x2";
  EXPECT_EQ(View().ExactCoverLabel.Caption, "");
  EXPECT_EQ(View().StructureCaption.Top, ordinaryLabelTop);
  windows.function.FunctionText = "x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0";
  windows.mainWindow.ResetProject();
  EXPECT_FALSE(windows.mainWindow.ExactCover.has_value());
}

TEST_F(ExactMinimumWindows, TheLiteralEntryMinimizesExactlyWithItsNames) {
  windows.inputDialog.ExactMinimum = true;
  windows.function.FunctionText = "x9x7~x2 + x9x7~x4 + ~x9~x7x2 + x7~x4x2 + ~x7~x4~x2";
  windows.parts.literalEntry.Accept();
  EXPECT_EQ(windows.function.FunctionText, "x9x7~x2+~x9~x7x2+x7~x4x2+~x7~x4~x2");
  ASSERT_TRUE(windows.mainWindow.ExactCover.has_value());
  EXPECT_TRUE(windows.mainWindow.ExactCover->proven);
  EXPECT_EQ(windows.mainWindow.ExactCover->specifiedProducts, 5);
}

TEST_F(ExactMinimumWindows, StopDuringTheSearchKeepsTheBestCoverFoundUnproven) {
  // 8 variables, four in five of them Ones: the merging shows the dialog, and the
  // search needs many nodes. Every reading of the clock lets the window's events run.
  std::mt19937 random(15);
  std::vector<int> ones;
  for (int value = 0; value < 256; ++value) {
    if (random() % 5 != 0) ones.push_back(value);
  }
  windows.clock.stepPerReading = 20;
  // The search shows its figures in the progress window; the stop comes a while after.
  int searching = 0;
  std::string soFar;
  bool busyBar = false, closeOffered = true, stayedShown = false;
  windows.ui.onProcessEvents = [&] {
    if (windows.progressDialog.Heading == "Searching for the exact minimum:" &&
        windows.progressDialog.LabelMinTime.rfind("Found: ", 0) == 0 && ++searching == 5) {
      soFar = windows.progressDialog.LabelMinTime;
      busyBar = windows.progressDialog.ProgressBar.Max == 0;
      // "Close window" is not offered while the search runs, and would not hide it.
      closeOffered = windows.progressDialog.CloseButton.Enabled;
      windows.progressDialog.CloseIfIdle();
      stayedShown = windows.progressDialog.Visible;
      windows.progressDialog.StopProcess();
    }
  };
  windows.inputDialog.ExactMinimum = true;
  const std::string text = EnterCanonical(ones);
  ASSERT_EQ(searching, 5) << "the search ended before the stop";
  EXPECT_TRUE(busyBar);
  EXPECT_FALSE(closeOffered);
  EXPECT_TRUE(stayedShown);
  EXPECT_TRUE(windows.ui.messages.empty());
  ASSERT_TRUE(windows.mainWindow.ExactCover.has_value());
  const ExactMinimum& cover = *windows.mainWindow.ExactCover;
  EXPECT_FALSE(cover.proven);
  EXPECT_EQ(cover.text, text);
  // Stopped while it still looked for fewer products, with a better cover than the
  // ordinary one already.
  EXPECT_LT(cover.lowerBound, cover.products);
  EXPECT_LT(cover.products, cover.specifiedProducts);
  EXPECT_EQ(View().ExactCoverLabel.Caption,
            "Best cover found, minimum not proven: " + std::to_string(cover.products) +
                " products (at least " + std::to_string(cover.lowerBound) + " needed), " +
                std::to_string(cover.literals) + " literals; the usual cover has " +
                std::to_string(cover.specifiedProducts) + " products");
  // The window says the search was stopped, with an empty bar, and offers to close.
  EXPECT_EQ(windows.progressDialog.Heading, "Stopped: the best cover found is kept.");
  EXPECT_EQ(windows.progressDialog.ProgressBar.Position, 0);
  EXPECT_TRUE(windows.progressDialog.CloseButton.Enabled);
  EXPECT_FALSE(windows.progressDialog.OperationRunning);
  EXPECT_THAT(soFar, ::testing::MatchesRegex("Found: [0-9]+ products \\(at least [0-9]+\\)"));
}

TEST(ExactSearchFigures, SayTheBestCoverSoFarAndWhatIsNeeded) {
  EXPECT_EQ(DescribeSearchSoFar(12, 10), "Found: 12 products (at least 10)");
  EXPECT_EQ(DescribeSearchSoFar(7, 7), "Found: 7 products (the fewest)");
  EXPECT_EQ(DescribeSearchSoFar(1, 1), "Found: 1 product (the fewest)");
}

}  // namespace
}  // namespace velkarn::testing
