/*
 * Both queries scan the lists linearly. AllCovered requires at least one implicant per ones row
 * and holds when there are no rows.
 */
#include "rovelin/core/coverage_lists.h"

#include <algorithm>

namespace rovelin {

bool CoverageLists::Contains(int row, int number) const {
  const auto& list = lists_[row];
  return std::find(list.begin(), list.end(), number) != list.end();
}

bool CoverageLists::AllCovered() const {
  return std::all_of(lists_.begin(), lists_.end(), [](const auto& list) { return !list.empty(); });
}

}  // namespace rovelin
