#pragma once

#include <functional>
#include <vector>

#include "velkarn/engine/cover_table.h"

namespace velkarn::engine {

// Looks for a cover of `table` with fewer columns than `start` (a cover without
// redundant columns) by local search with row weights: it drops the column whose
// loss weighs least, adds the column that covers the most weight of a row left
// uncovered, and weighs the rows that stay uncovered more, so that the search
// leaves the covers it keeps returning to. It ends at a cover of `fewest` columns
// (no cover has fewer), when `patience` steps pass without a smaller cover, or
// when `stop`, asked now and then, answers true; it runs the same way for the
// same input. Returns the smallest cover seen (`start` when none is smaller).
std::vector<int> ImproveCoverLocally(const CoverTable& table, std::vector<int> start, int fewest,
                                     long patience, const std::function<bool()>& stop);

// Replaces a column of `cover` by a cheaper one that holds every row only that
// column covers, and drops a column whose rows the others all cover, until no
// such change is left. The cover stays a cover and gets no more columns.
std::vector<int> SwapForCheaperColumns(const CoverTable& table, std::vector<int> cover);

}  // namespace velkarn::engine
