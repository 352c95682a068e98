/*
 * Sizes tables and clamps a problem's dimensions.
 */
#include "rovelin/core/problem.h"

namespace rovelin {

void ResizeTable(Table& table, int rows, int columns) {
  table.assign(static_cast<std::size_t>(rows),
               std::vector<std::int32_t>(static_cast<std::size_t>(columns), 0));
}

// With n = 2 there are 4 combinations. For m1 = 3 and m0 = 3, m0 drops to 1, then 3 + 1 = 4 fits
// and m1 stays 3.
Dimensions HoldDimensions(int columns, int onesRows, int zerosRows) {
  const std::int64_t combinations = std::int64_t{1} << columns;
  while (combinations < onesRows + zerosRows && zerosRows > 1) --zerosRows;
  while (combinations < onesRows + zerosRows && onesRows > 1) --onesRows;
  return {columns, onesRows, zerosRows};
}

}  // namespace rovelin
