#include "velkarn/engine/cover_local_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace velkarn::engine {
namespace {

CoverTable Table(int rows, std::initializer_list<std::initializer_list<int>> columns) {
  CoverTable table;
  table.Resize(rows, static_cast<int>(columns.size()));
  int c = 0;
  for (const auto& column : columns) {
    for (int r : column) table.AddToColumn(c, r);
    table.cost[c] = CoverTable::kProductCost;
    ++c;
  }
  return table;
}

// Rows 0-13. Column 0 holds rows 0-6 and column 1 rows 7-13; columns 2, 3 and 4 take
// eight, four and two rows from both halves, the cover that the most-new-rows rule
// builds. Every other cover has at least three columns.
CoverTable GreedyTrap() {
  return Table(14, {{0, 1, 2, 3, 4, 5, 6},
                    {7, 8, 9, 10, 11, 12, 13},
                    {0, 1, 2, 3, 7, 8, 9, 10},
                    {4, 5, 11, 12},
                    {6, 13}});
}

TEST(CoverLocalSearch, LeavesTheGreedyCoverForTheSmallerOne) {
  const CoverTable table = GreedyTrap();
  std::vector<int> cover = ImproveCoverLocally(table, {2, 3, 4}, 1, 100, {});
  std::sort(cover.begin(), cover.end());
  EXPECT_EQ(cover, (std::vector<int>{0, 1}));
  // One column that holds every row is found and ends the search.
  const CoverTable withAll = Table(3, {{0, 1}, {1, 2}, {0, 1, 2}});
  EXPECT_EQ(ImproveCoverLocally(withAll, {0, 1}, 1, 100, {}), (std::vector<int>{2}));
}

TEST(CoverLocalSearch, AStopOrNoRoomKeepsTheStartOrBetter) {
  const CoverTable table = GreedyTrap();
  EXPECT_EQ(ImproveCoverLocally(table, {2, 3, 4}, 1, 100, [] { return true; }).size(), 3u);
  EXPECT_EQ(ImproveCoverLocally(table, {2, 3, 4}, 1, 0, {}).size(), 3u);
  // A cover as small as the bound given is kept at once; without a bound, the
  // smallest cover is kept however long the search looks.
  EXPECT_EQ(ImproveCoverLocally(table, {2, 3, 4}, 3, 100, {}).size(), 3u);
  EXPECT_EQ(ImproveCoverLocally(table, {0, 1}, 0, 100, {}).size(), 2u);
}

TEST(CoverLocalSearch, SwapsGiveCheaperColumnsAndDropRedundantOnes) {
  // Column 0 gives way to the cheaper column 1, which leaves column 2 redundant.
  CoverTable table = Table(4, {{0, 1}, {0, 1, 2}, {2, 3}, {3}});
  for (int c = 0; c < 4; ++c) table.cost[c] += std::vector<int>{3, 2, 2, 1}[c];
  EXPECT_EQ(SwapForCheaperColumns(table, {0, 2, 3}), (std::vector<int>{1, 3}));
  EXPECT_EQ(SwapForCheaperColumns(table, {1, 3}), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace velkarn::engine
