#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "velkarn/engine/cover_table.h"

namespace velkarn::engine {

// The cheapest cover of one block found by the search, as columns of the block.
struct BlockCover {
  std::vector<int> columns;
  std::int64_t cost = 0;
  bool proven = false;
  // No cover of the block has fewer columns.
  int columnLowerBound = 0;
};

// Branch and bound over the block's columns: first for the fewest columns, then
// for the fewest literals among covers of that many. The search branches on a
// row with the fewest allowed columns, trying each of them in turn and leaving
// the ones already tried out of the later branches. Each node is reduced
// (essential and dominated columns) and cut when its cost plus a Lagrangian lower
// bound reaches the best cover known; the same multipliers fix columns in or out
// and build further covers. It starts from a greedy cover improved by a local
// search, and a short search for any better one, then searches for a cover as cheap as the root's
// bound, then for one a unit dearer, and so on: the tight targets cut most of the tree. `stop` is
// asked at every node; once it answers true, `stopped` is set and the search gives the best cover
// it has, with columns swapped for cheaper ones where the rows allow.
// `report`, when given, hears the fewest columns found and the lower bound proven
// each time the first search starts a new target and when it ends.
using SearchReport = std::function<void(int columns, int lowerBound)>;
BlockCover SearchCover(const CoverTable& block, const std::function<bool()>& stop, bool& stopped,
                       const SearchReport& report = {});

}  // namespace velkarn::engine
