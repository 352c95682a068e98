// The method as a sequence of steps, without any window: golden step lists of small
// tables, the reduction alone over given coverage lists, and walking against jumping.

#include "rovelin/core/method_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "rovelin/core/data_file.h"
#include "rovelin/core/tables.h"
#include "tests/support/golden_file.h"

namespace rovelin {
namespace {

namespace fs = std::filesystem;

const StepDetail kEveryStep{true, true};
const StepDetail kShortcuts{false, false};

std::vector<MethodStep> Steps(MethodRun& run, const StepDetail& detail) {
  std::vector<MethodStep> steps;
  while (std::optional<MethodStep> step = run.Next(detail)) steps.push_back(*step);
  return steps;
}

std::string Text(const std::vector<MethodStep>& steps, int columns) {
  std::string text;
  for (const MethodStep& step : steps) text += StepText(step, columns) + "\n";
  return text;
}

using testing_support::ExpectGolden;
using testing_support::ReadAll;

// Each case folder holds a data file (table.txt) and the steps of its whole run with
// every check and every subset shown (steps.txt):
//   two_variables    ones 00 01, zeros 11: one implicant covers both rows
//   slow_row         ones 01 11, zeros 00: ~X1 is rejected, X0 covers both rows
//   spare_implicant  ones 010 100 000 111, zeros 101: two of three implicants suffice
//   subset_search    ones 0101 1010 0011 1111 1101, zeros 1100: implicant 4 is
//                    essential, 1 is set aside, and the first subset tried, 2,
//                    completes the cover
TEST(MethodRun, SmallTablesGiveTheirGoldenSteps) {
  for (const char* name : {"two_variables", "slow_row", "spare_implicant", "subset_search"}) {
    SCOPED_TRACE(name);
    const fs::path folder = fs::path(VR_TEST_DATA) / "rovelin" / name;
    const std::optional<DataFile> file = ReadDataFile((folder / "table.txt").string());
    ASSERT_TRUE(file);
    const Problem problem = ProblemFromFile(*file);
    MethodRun walk(problem);
    const std::vector<MethodStep> steps = Steps(walk, kEveryStep);
    ExpectGolden(folder / "steps.txt", Text(steps, problem.columnCount));

    // The shortcuts skip checks and subsets but record and choose the same.
    MethodRun jump(problem);
    std::vector<std::string> walked, jumped;
    for (const MethodStep& step : steps)
      if (step.kind == StepKind::ImplicantRecorded || step.kind == StepKind::Finished)
        walked.push_back(StepText(step, problem.columnCount));
    for (const MethodStep& step : Steps(jump, kShortcuts))
      if (step.kind == StepKind::ImplicantRecorded || step.kind == StepKind::Finished)
        jumped.push_back(StepText(step, problem.columnCount));
    EXPECT_EQ(walked, jumped);
    EXPECT_EQ(walk.Selected(), jump.Selected());
  }
}

TEST(MethodRun, TheReductionAloneTriesSubsetsOfTheCandidatesSmallestFirst) {
  // Rows covered by {1, 2}, {2, 3}, {3, 1}: no essential implicant, none set aside.
  CoverageLists coverage(3);
  for (auto [row, number] : {std::pair{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 1}})
    coverage.Add(row, number);
  MethodRun run(coverage, 3);
  EXPECT_EQ(Text(Steps(run, kEveryStep), 3),
            "essential none, single rows none\n"
            "essential rows none, set aside none\n"
            "try 1: short\n"
            "try 2: short\n"
            "try 3: short\n"
            "try 1 2: covers\n"
            "end: subset found, selected 1 2\n");
  EXPECT_EQ(run.Selected(), (std::vector<int>{1, 2}));
}

TEST(MethodRun, EssentialImplicantsAndSetAsideOnesGetTheirStatus) {
  // Rows {1}, {1, 2}, {3, 4}, {4, 5}: 1 essential, 2 set aside, then 3 or 4 with 1.
  CoverageLists coverage(4);
  for (auto [row, number] : {std::pair{0, 1}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}})
    coverage.Add(row, number);
  MethodRun run(coverage, 5);
  EXPECT_EQ(Text(Steps(run, kShortcuts), 3),
            "essential 1, single rows 0\n"
            "essential rows 0 1, set aside 2\n"
            "try 1 4: covers\n"
            "end: subset found, selected 1 4\n");
  std::vector<int> statuses;
  for (const FoundImplicant& implicant : run.Implicants()) statuses.push_back(implicant.status);
  EXPECT_EQ(statuses, (std::vector<int>{-1, -1, 0, 0, 0}));
}

TEST(MethodRun, EveryCheckOfAWalkComparesTheTermWithItsZerosRow) {
  std::mt19937 random(1412);
  for (int attempt = 0; attempt < 60; ++attempt) {
    Problem problem;
    const int n = 2 + static_cast<int>(random() % 5);
    DataFile file;
    file.columns = n;
    file.onesRows = 1 + static_cast<int>(random() % 8);
    file.zerosRows = 1 + static_cast<int>(random() % 8);
    problem = ProblemFromFile(file);
    FillRandomRows(problem, static_cast<std::uint32_t>(random()));
    MethodRun run(problem);
    std::int64_t lastSubset = -1;
    int lastRow = -1;
    for (const MethodStep& step : Steps(run, kEveryStep)) {
      if (step.kind != StepKind::TermChecked) continue;
      const std::uint64_t columns = problem.subsets.Mask(step.subset);
      const bool covers =
          ((RowMask(problem.onesRows, step.onesRow) ^ RowMask(problem.zerosRows, step.zerosRow)) &
           columns) == 0;
      ASSERT_EQ(step.coversZerosRow, covers);
      // Within a row the subsets come in order, each checked from zeros row 0 on.
      if (step.onesRow == lastRow && step.subset != lastSubset) {
        ASSERT_EQ(step.subset, lastSubset + 1);
      }
      if (step.subset != lastSubset || step.onesRow != lastRow) {
        ASSERT_EQ(step.zerosRow, 0);
      }
      ASSERT_EQ(step.columns, columns);
      lastRow = step.onesRow;
      lastSubset = step.subset;
    }
    ASSERT_TRUE(run.Done());
  }
}

}  // namespace
}  // namespace rovelin
