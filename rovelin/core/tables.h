#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "rovelin/core/problem.h"

namespace rovelin {

// The row's cells as decimal digits from column 0 on, nothing between.
std::string RowText(const Table& table, int row);
// Fills the row with uniformly random 0 and 1 cells and returns its text.
std::string RandomRow(Table& table, int row, std::mt19937& random);
// Fills both data tables at random, no row repeated; needs m1 + m0 <= 2^n.
void FillRandomRows(Problem& problem, std::uint32_t seed);
// The row read as a binary number, column 0 most significant.
std::int32_t RowValue(const Table& table, int row);
// The row as a mask in the layout of ColumnSubsets' masks (column 0 most significant).
std::uint64_t RowMask(const Table& table, int row);
// Sets the row's cells from a value (column 0 most significant); a value past the
// row's range sets every cell to 1, a negative one every cell to 0.
void SetRowValue(Table& table, int row, std::int64_t value);
// A row equal to an earlier one: ones rows are compared with the ones rows before them,
// then each zeros row with the zeros rows before it and with every ones row.
struct RepeatedRow {
  bool zeros = false;  // the repeating row is a zeros row
  int row = 0;         // its index among its kind
  bool earlierZeros = false;
  int earlier = 0;  // the row it repeats, among its kind
};
// The first repetition in the order above, nothing when every row differs.
std::optional<RepeatedRow> FindRepetition(const Problem& problem);
// The first repeated row: a ones row i, or m1 + i for zeros row i; 0 when none repeats.
int FindRepeatedRow(const Problem& problem);
// Sets every cell to 0.
void ClearTable(Table& table);

}  // namespace rovelin
