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

// Branch and bound over the block's columns. The search branches on a row with
// the fewest allowed columns, trying each of them in turn and leaving the ones
// already tried out of the later branches; each node is reduced to its cyclic
// core and cut when its cost plus a lower bound (a feasible solution of the dual
// of the covering program, built greedily, rarest rows first) reaches the best
// cover known. It starts from a greedy cover. `stop` is asked every few hundred
// nodes; once it answers true, `stopped` is set and the search gives what it has.
BlockCover SearchCover(const CoverTable& block, const std::function<bool()>& stop, bool& stopped);

}  // namespace velkarn::engine
