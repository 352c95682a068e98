#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {
namespace {

using ::testing::ElementsAre;

TEST(ProgressDialog, StopAndCloseFollowTheBar) {
  ProgressDialog form7;
  EXPECT_EQ(form7.Caption, "Progress");
  form7.Show();
  form7.SetBar(0, 10);
  form7.StepIt();
  form7.StepIt();
  form7.CloseIfIdle();  // between the ends: nothing happens
  EXPECT_TRUE(form7.Visible);
  form7.StopProcess();
  EXPECT_EQ(form7.IsRunning(), 0);
  EXPECT_EQ(form7.ProgressBar1.Position, 0);
  EXPECT_TRUE(form7.CloseWindowBtn.Enabled);
  form7.CloseIfIdle();
  EXPECT_FALSE(form7.Visible);

  form7.SetRunning(1);
  form7.Show();
  form7.SetBar(10, 10);
  form7.CloseIfIdle();  // at the maximum it closes, and the flag stays
  EXPECT_FALSE(form7.Visible);
  EXPECT_EQ(form7.IsRunning(), 1);

  form7.Show();
  EXPECT_EQ(form7.ProgressBar1.Position, 0);
  form7.FormClose();  // the close box asks the running operation to stop
  EXPECT_EQ(form7.IsRunning(), 0);
}

TEST(ProgressDialog, ChangesAreReportedToTheView) {
  ProgressDialog form7;
  int changes = 0;
  form7.OnChange = [&] { ++changes; };
  form7.Show();
  form7.StepIt();
  form7.SetLabels("a", "b");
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
    labelsSeen.push_back(windows.form7.Label1);
    if (windows.form7.ProgressBar1.Position == 300) windows.form7.StopProcess();
  };
  EXPECT_EQ(windows.MinimizeCanonical({1023}), "x9x8x7x6x5x4x3x2x1x0");
  EXPECT_THAT(labelsSeen.front(), "Generating zeros. Please wait...");
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Process stopped!"));
  // The zeros up to the stop are there; the rest are missing.
  EXPECT_EQ(windows.function.Zeros.size(), 299u);
  EXPECT_EQ(windows.function.Zeros.back(), "298");
  EXPECT_FALSE(windows.form7.Visible);
  EXPECT_EQ(windows.form7.Label1, "Progress of minimization: FINISHED!");
}

TEST(MinimizationProgress, ZeroGenerationRunsToItsEndAndLeavesTheDialogShown) {
  FunctionWindows windows;
  windows.clock.seconds = 10;
  windows.ui.onProcessEvents = [&] { windows.clock.seconds = 13; };
  PaceEveryStep(windows);
  EXPECT_EQ(windows.MinimizeCanonical({1023}), "x9x8x7x6x5x4x3x2x1x0");
  EXPECT_TRUE(windows.ui.messages.empty());
  EXPECT_EQ(windows.function.Zeros.size(), 1023u);
  EXPECT_TRUE(windows.form7.Visible);
  EXPECT_EQ(windows.form7.Label1, "Progress of minimization: FINISHED!");
  EXPECT_EQ(windows.form7.LabelMinTime, "Minimization time: 3s");
  EXPECT_EQ(windows.form7.ProgressBar1.Position, windows.form7.ProgressBar1.Max);
}

TEST(MinimizationProgress, FewZerosAndFewCubesNeverShowTheDialog) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  std::vector<int> ones = Range(0, 100);
  windows.MinimizeCanonical(ones, {}, {});  // 28 zeros to generate, 100 cubes
  EXPECT_FALSE(windows.form7.Visible);
  EXPECT_EQ(windows.form7.Label1, "Progress of minimization: FINISHED!");
}

TEST(MinimizationProgress, StopDuringMergingLeavesNoResult) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  int calls = 0;
  windows.ui.onProcessEvents = [&] {
    // The first two run before the merging sets the flag again.
    if (++calls == 4) windows.form7.StopProcess();
  };
  windows.function.FunctionTextBackup = "tmp";
  windows.MinimizeCanonical(Range(0, 150), {255});
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Process stopped!"));
  EXPECT_EQ(windows.function.FunctionText, "");
  EXPECT_FALSE(windows.form7.Visible);
  EXPECT_EQ(windows.form7.Label1, "Progress of minimization:");
}

TEST(MinimizationProgress, StoppedLiteralRunGetsItsTextBack) {
  FunctionWindows windows;
  PaceEveryStep(windows);
  int calls = 0;
  windows.ui.onProcessEvents = [&] {
    if (++calls == 5) windows.form7.StopProcess();
  };
  FunctionDocument& function = windows.function;
  function.Representation = RepLiteral;
  for (const char* name : {"x7", "x6", "x5", "x4", "x3", "x2", "x1", "x0"}) {
    function.AddVariableName(name);
  }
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
  windows.ui.onProcessEvents = [&] { barSeen.push_back(windows.form7.ProgressBar1.Position); };
  EXPECT_EQ(windows.MinimizeCanonical(Range(0, 128), {255}), "~x7");
  EXPECT_EQ(windows.form7.ProgressBar1.Max, 10);
  EXPECT_EQ(windows.form7.ProgressBar1.Position, 10);
  EXPECT_TRUE(windows.form7.Visible);
  // Shown at 0, then two calls at each of the ten levels.
  ASSERT_GE(barSeen.size(), 22u);
  EXPECT_EQ(barSeen[1], 0);
  EXPECT_EQ(barSeen[2], 1);
  EXPECT_EQ(barSeen[21], 10);
}

}  // namespace
}  // namespace velkarn::testing
