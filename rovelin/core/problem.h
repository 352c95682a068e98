#pragma once

#include <cstdint>
#include <vector>

#include "rovelin/core/column_subsets.h"

namespace rovelin {

// A rectangular table of integers, one inner vector per row; cells hold 0 or 1 unless
// said otherwise.
using Table = std::vector<std::vector<std::int32_t>>;

// Sizes a table to rows x columns of zeros.
void ResizeTable(Table& table, int rows, int columns);

// The function being taught: its ones rows and zeros rows over n columns (column c
// stands for the input X(n-1-c), so a row read from the left is a binary number), the
// column subsets in their order, and the implicants that the last search found.
struct Problem {
  int columnCount = 0;    // n, 2 to 20
  int onesRowCount = 0;   // m1, 1 to 50
  int zerosRowCount = 0;  // m0, 1 to 50
  ColumnSubsets subsets;
  Table onesRows;
  Table zerosRows;
  // One row per implicant found: the ones row it came from, the index of its column
  // subset, and its status (0, or -1 once the reduction takes it as essential or sets
  // it aside).
  Table implicants;
};

// Dimensions held so that all rows can differ: m0, then m1, shrink until m1 + m0 <= 2^n
// (never below 1).
struct Dimensions {
  int columns, onesRows, zerosRows;
};
Dimensions HoldDimensions(int columns, int onesRows, int zerosRows);

}  // namespace rovelin
