// Every minimal set of the implicants found and the smallest function over all prime
// implicants, against exhaustive searches on small random tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rovelin/core/method_run.h"
#include "rovelin/core/minimal_choices.h"
#include "rovelin/core/smallest_cover.h"
#include "rovelin/core/tables.h"

namespace rovelin::testing {
namespace {

// Builds a random problem whose sizes come from HoldDimensions rather than straight from n, m1 and
// m0. Subsets and both tables are sized to those held values before FillRandomRows writes the rows
// from the seed.
Problem RandomProblem(int n, int m1, int m0, std::uint32_t seed) {
  Problem problem;
  const Dimensions held = HoldDimensions(n, m1, m0);
  problem.columnCount = held.columns;
  problem.onesRowCount = held.onesRows;
  problem.zerosRowCount = held.zerosRows;
  problem.subsets.SetColumns(held.columns);
  ResizeTable(problem.onesRows, held.onesRows, held.columns);
  ResizeTable(problem.zerosRows, held.zerosRows, held.columns);
  FillRandomRows(problem, seed);
  return problem;
}

// A cube as (value, care) over the row masks: it holds a row when they agree on care.
struct Cube {
  std::uint64_t value, care;
  // A row is held when it matches value on every care bit. For example, value 010 and care 110
  // hold row 011, since (011 ^ 010) & 110 is 0, but not row 110, which leaves 100.
  bool Holds(std::uint64_t row) const { return ((row ^ value) & care) == 0; }
};

TEST(MinimalChoices, ListsExactlyTheSetsOfTheSolutionsSizeThatCoverEveryRow) {
  // Rows 0 to 3 form a cycle in which each implicant covers two neighbouring rows. The only pairs
  // that cover all four rows are the opposite ones, {1, 3} and {2, 4}.
  CoverageLists coverage(4);
  // Rows 0..3; implicants 1..4: 1 {0,1}, 2 {1,2}, 3 {2,3}, 4 {3,0}.
  for (auto [row, k] : std::vector<std::pair<int, int>>{
           {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {0, 4}})
    coverage.Add(row, k);
  const MinimalChoices all = EveryMinimalChoice(coverage, 4, 2);
  EXPECT_EQ(all.sets, (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
  EXPECT_FALSE(all.more);
  // A fourth argument of 1 caps the list at one set, and more reports that further sets were left
  // out.
  const MinimalChoices one = EveryMinimalChoice(coverage, 4, 2, 1);
  EXPECT_EQ(one.sets.size(), 1U);
  EXPECT_TRUE(one.more);
}

TEST(MinimalChoices, AgreeWithEverySubsetOfTheImplicantsFound) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 60; ++trial) {
    const Problem problem = RandomProblem(4 + trial % 4, 6 + trial % 7, 3 + trial % 5, random());
    MethodRun run(problem);
    run.RunToEnd();
    const int count = static_cast<int>(run.Implicants().size());
    const int size = static_cast<int>(run.Selected().size());
    std::vector<std::vector<int>> expected;
    // Bit k-1 of set stands for implicant number k, and only masks with the size of the run's
    // selection are kept. For this to work, 1U << count must still fit in 32 bits.
    for (std::uint32_t set = 1; set < (1U << count); ++set) {
      if (__builtin_popcount(set) != size) continue;
      bool covers = true;
      // Row w is covered when any implicant in its coverage list has its bit set. The outer loop
      // stops at the first uncovered row.
      for (int w = 0; w < problem.onesRowCount && covers; ++w) {
        covers = false;
        for (int k : run.Coverage().List(w)) covers = covers || ((set >> (k - 1)) & 1U);
      }
      if (!covers) continue;
      std::vector<int> numbers;
      for (int k = 1; k <= count; ++k)
        if ((set >> (k - 1)) & 1U) numbers.push_back(k);
      expected.push_back(numbers);
    }
    // The numbers inside each set are already ascending, so sorting gives lexicographic order. The
    // equality then needs EveryMinimalChoice to return its sets in that same order, with fewer
    // than the limit of 1000.
    std::sort(expected.begin(), expected.end());
    const MinimalChoices found = EveryMinimalChoice(run.Coverage(), count, size, 1000);
    EXPECT_EQ(found.sets, expected) << "trial " << trial;
    // The run's own selection must be one of the listed sets, in ascending order.
    EXPECT_NE(std::find(found.sets.begin(), found.sets.end(), run.Selected()), found.sets.end());
  }
}

// The fewest products, then literals, over every cube that holds no zeros row, found by
// trying every set of that many cubes; and the cover given must be one.
TEST(SmallestCover, IsACoverAsSmallAsAnExhaustiveSearchFinds) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 3 + trial % 2;
    const Problem problem = RandomProblem(n, 3 + trial % 4, 1 + trial % 3, random());
    std::vector<std::uint64_t> ones, zeros;
    for (int a = 0; a < problem.onesRowCount; ++a) ones.push_back(RowMask(problem.onesRows, a));
    for (int a = 0; a < problem.zerosRowCount; ++a) zeros.push_back(RowMask(problem.zerosRows, a));
    std::vector<Cube> cubes;
    // For each care mask and each ones row, the cube fixed to that row on care is kept if it holds
    // no zeros row and is not already listed. For example, care 101 on row 011 gives value 001.
    for (std::uint64_t care = 0; care < (1U << n); ++care) {
      for (std::uint64_t one : ones) {
        const Cube cube{one & care, care};
        if (std::none_of(zeros.begin(), zeros.end(), [&](auto z) { return cube.Holds(z); }) &&
            std::none_of(cubes.begin(), cubes.end(),
                         [&](const Cube& c) { return c.value == cube.value && c.care == care; }))
          cubes.push_back(cube);
      }
    }
    // The cheapest cover by increasing size: (products, literals).
    int bestProducts = 0, bestLiterals = 1 << 20;
    // bestProducts stays 0 until some size has a covering combination, so the loop ends at the
    // smallest such size. At that point bestLiterals is the fewest care bits among the covers of
    // that size.
    for (int size = 1; bestProducts == 0; ++size) {
      std::vector<int> pick(size);
      // Indices are picked strictly increasing, so each combination of size cubes is visited once.
      std::function<void(int, int)> choose = [&](int from, int depth) {
        if (depth == size) {
          int literals = 0;
          for (int c : pick) literals += __builtin_popcountll(cubes[c].care);
          // A combination is dropped as soon as some ones row is held by none of its cubes.
          for (std::uint64_t one : ones)
            if (std::none_of(pick.begin(), pick.end(), [&](int c) { return cubes[c].Holds(one); }))
              return;
          bestLiterals = std::min(bestLiterals, literals);
          return;
        }
        for (int c = from; c < static_cast<int>(cubes.size()); ++c) {
          pick[depth] = c;
          choose(c + 1, depth + 1);
        }
      };
      choose(0, 0);
      // 1 << 20 is the unset value; any cover found brings bestLiterals below it.
      if (bestLiterals < (1 << 20)) bestProducts = size;
    }
    const std::optional<SmallestCover> smallest = FindSmallestCover(problem);
    ASSERT_TRUE(smallest) << "trial " << trial;
    EXPECT_EQ(static_cast<int>(smallest->terms.size()), bestProducts) << "trial " << trial;
    EXPECT_EQ(smallest->literals, bestLiterals) << "trial " << trial;
    for (std::uint64_t one : ones) {
      EXPECT_TRUE(
          std::any_of(smallest->terms.begin(), smallest->terms.end(), [&](const PrimeTerm& t) {
            // Each term's cube takes its values from its ones row, masked by columns, and cares
            // about columns.
            return Cube{ones[t.onesRow] & t.columns, t.columns}.Holds(one);
          }));
    }
    for (const PrimeTerm& t : smallest->terms) {
      const Cube cube{ones[t.onesRow] & t.columns, t.columns};
      EXPECT_TRUE(std::none_of(zeros.begin(), zeros.end(), [&](auto z) { return cube.Holds(z); }));
    }
  }
}

// The largest tables still answer, or say at once that they are too large.
TEST(SmallestCover, TheLargestTablesEndWithinTheBudget) {
  // Twenty columns and fifty rows of each kind. The test passes when no cover is returned and only
  // bounds the size when one is.
  const Problem problem = RandomProblem(20, 50, 50, 3);
  const std::optional<SmallestCover> smallest = FindSmallestCover(problem);
  if (smallest) EXPECT_LE(smallest->terms.size(), 50U);
}

}  // namespace
}  // namespace rovelin::testing
