#pragma once

#include <vector>

#include "velkarn/engine/cover_table.h"

namespace velkarn::engine {

// Reduces what `state` leaves of `table` to its cyclic core, until nothing changes:
// - a column that alone covers some row is taken (appended to `taken`) and its
//   rows count as covered;
// - a row whose allowed columns include all those of another row is dropped:
//   covering the other covers it too;
// - a column whose rows all lie in another allowed column that costs no more is
//   dropped (of two equal ones, the later).
// Without `rowDominance` rows are not compared (a cheaper pass for a search node).
// False when some row has no allowed column left.
bool ReduceCover(const CoverTable& table, CoverState& state, std::vector<int>& taken,
                 bool rowDominance = true);

}  // namespace velkarn::engine
