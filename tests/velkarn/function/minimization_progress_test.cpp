/*
 * Tests the progress dialog on its own, then the paced minimization runs driven through
 * FunctionWindows. The dialog keeps a running flag, a bar and labels. StopProcess clears the flag
 * and resets the bar, and CloseIfIdle hides the dialog only when the bar is at zero or at its
 * maximum. Minimization shows the dialog when zero generation or cube merging is large and yields
 * to events between steps; a stop seen there ends the phase with a message. The tests record the
 * heading and the bar from onProcessEvents to see where each run was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {
namespace {

using ::testing::ElementsAre;

TEST(ProgressDialog, StopAndCloseFollowTheBar) {
  ProgressDialog progressDialog;
  EXPECT_EQ(progressDialog.Caption, "Progress");
  progressDialog.Show();
  progressDialog.SetBar(0, 10);
  progressDialog.StepIt();
  progressDialog.StepIt();
  progressDialog.CloseIfIdle();  // between the ends: nothing happens
  EXPECT_TRUE(progressDialog.Visible);
  progressDialog.StopProcess();
  EXPECT_FALSE(progressDialog.IsRunning());
  // Stopping resets the bar to 0 and enables Close, so the next CloseIfIdle hides the dialog.
  EXPECT_EQ(progressDialog.ProgressBar.Position, 0);
  EXPECT_TRUE(progressDialog.CloseButton.Enabled);
  progressDialog.CloseIfIdle();
  EXPECT_FALSE(progressDialog.Visible);

  progressDialog.SetRunning(true);
  progressDialog.Show();
  progressDialog.SetBar(10, 10);
  progressDialog.CloseIfIdle();  // at the maximum it closes, and the flag stays
  EXPECT_FALSE(progressDialog.Visible);
  EXPECT_TRUE(progressDialog.IsRunning());

  progressDialog.Show();
  // Show restarts the bar at 0.
  EXPECT_EQ(progressDialog.ProgressBar.Position, 0);
  progressDialog.AskToStop();  // the close box asks the running operation to stop
  EXPECT_FALSE(progressDialog.IsRunning());
}

TEST(ProgressDialog, ChangesAreReportedToTheView) {
  ProgressDialog progressDialog;
  int changes = 0;
  progressDialog.OnChange = [&] { ++changes; };
  progressDialog.Show();
  progressDialog.StepIt();
  progressDialog.SetLabels("a", "b");
  // Show, StepIt and SetLabels each report one change.
  EXPECT_EQ(changes, 3);
}

// Every reading of the fake clock moves it on, so the paced loops let events run
// at each step, as a slow machine would.
void PaceEveryStep(FunctionWindows& windows) { windows.clock.stepPerReading = 20; }

TEST(MinimizationProgress, ManyZerosShowTheDialogAndStopEndsOnlyTheZeroGeneration) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  std::vector<std::string> labelsSeen;
  windows.ui.onProcessEvents = [&] {
    labelsSeen.push_back(windows.progressDialog.Heading);
    // Stopping when the bar reaches 300 leaves zeros 0 to 298 generated, yet the single one is
    // still minimized to the full product.
    if (windows.progressDialog.ProgressBar.Position == 300) windows.progressDialog.StopProcess();
  };
  EXPECT_EQ(windows.MinimizeCanonical({1023}), "x9x8x7x6x5x4x3x2x1x0");
  EXPECT_THAT(labelsSeen.front(), "Generating zeros. Please wait...");
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Process stopped!"));
  // The zeros up to the stop are there; the rest are missing.
  EXPECT_EQ(windows.function.Zeros.size(), 299u);
  EXPECT_EQ(windows.function.Zeros.back(), "298");
  EXPECT_FALSE(windows.progressDialog.Visible);
  EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization: FINISHED!");
}

TEST(MinimizationProgress, ZeroGenerationRunsToItsEndAndLeavesTheDialogShown) {
  // The clock gives the seconds of the day: a run from 23:59:58 to 00:00:01 took 3 s.
  for (const auto& [start, end] : {std::pair{10, 13}, std::pair{86398, 1}}) {
    SCOPED_TRACE(start);
    FunctionWindows windows;
    windows.clock.seconds = start;
    // Each yield sets the clock to the end time, so the measured time is 3 s however many steps
    // run.
    windows.ui.onProcessEvents = [&windows, end = end] { windows.clock.seconds = end; };
    PaceEveryStep(windows);
    EXPECT_EQ(windows.MinimizeCanonical({1023}), "x9x8x7x6x5x4x3x2x1x0");
    EXPECT_TRUE(windows.ui.messages.empty());
    EXPECT_EQ(windows.function.Zeros.size(), 1023u);
    EXPECT_TRUE(windows.progressDialog.Visible);
    EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization: FINISHED!");
    EXPECT_EQ(windows.progressDialog.LabelMinTime, "Minimization time: 3s");
    EXPECT_EQ(windows.progressDialog.ProgressBar.Position, windows.progressDialog.ProgressBar.Max);
  }
}

TEST(MinimizationProgress, FewZerosAndFewCubesNeverShowTheDialog) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  std::vector<int> ones = Range(0, 100);
  windows.MinimizeCanonical(ones, {}, {});  // 28 zeros to generate, 100 cubes
  // Below the thresholds the dialog stays hidden, but the heading still reports the end.
  EXPECT_FALSE(windows.progressDialog.Visible);
  EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization: FINISHED!");
}

TEST(MinimizationProgress, StopDuringMergingLeavesNoResult) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  int calls = 0;
  windows.ui.onProcessEvents = [&] {
    // The first two run before the merging sets the flag again.
    if (++calls == 4) windows.progressDialog.StopProcess();
  };
  windows.function.FunctionTextBackup = "tmp";
  windows.MinimizeCanonical(Range(0, 150), {255});
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Process stopped!"));
  // A stop during merging leaves the text empty rather than the backup, and the heading lacks
  // FINISHED.
  EXPECT_EQ(windows.function.FunctionText, "");
  EXPECT_FALSE(windows.progressDialog.Visible);
  EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization:");
}

TEST(MinimizationProgress, StoppedLiteralRunGetsItsTextBack) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  int calls = 0;
  windows.ui.onProcessEvents = [&] {
    if (++calls == 5) windows.progressDialog.StopProcess();
  };
  FunctionDocument& function = windows.function;
  // For a literal function, a stop restores FunctionTextBackup instead of leaving the text empty.
  function.Representation = RepLiteral;
  for (const char* name : {"x7", "x6", "x5", "x4", "x3", "x2", "x1", "x0"}) {
    function.AddVariableName(name);
  }
  // Ones 0 to 149 over the eight variables x7 to x0 give more than one hundred cubes, so the
  // merging is paced.
  function.Ones = Lines(Range(0, 150));
  function.FunctionTextBackup = "~x7~x6+~x7x6~x5";
  function.FunctionText = "~x7~x6+~x7x6~x5";
  windows.parts.runs.Minimize();
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Process stopped!"));
  EXPECT_EQ(function.FunctionText, "~x7~x6+~x7x6~x5");
}

TEST(MinimizationProgress, MergingAboveOneHundredCubesCountsTheLevels) {
  FunctionWindows windows;
  std::vector<int> barSeen;
  windows.ui.onProcessEvents = [&] {
    barSeen.push_back(windows.progressDialog.ProgressBar.Position);
  };
  // Ones 0 to 127 are exactly the combinations with x7 at 0, hence ~x7; the bar counts ten merging
  // levels.
  EXPECT_EQ(windows.MinimizeCanonical(Range(0, 128), {255}), "~x7");
  EXPECT_EQ(windows.progressDialog.ProgressBar.Max, 10);
  EXPECT_EQ(windows.progressDialog.ProgressBar.Position, 10);
  EXPECT_TRUE(windows.progressDialog.Visible);
  // Shown at 0, then two calls at each of the ten levels.
  ASSERT_GE(barSeen.size(), 22u);
  // barSeen[0] is the showing, then there are two yields per level, so index 21 sees the last
  // level.
  EXPECT_EQ(barSeen[1], 0);
  EXPECT_EQ(barSeen[2], 1);
  EXPECT_EQ(barSeen[21], 10);
}

}  // namespace
}  // namespace velkarn::testing
