/*
 * Implements the grid's resizing, column and row reordering, duplicate-row removal and text dump
 * over a vector of rows, each row holding cols_ cells.
 */
#include "velkarn/engine/string_grid.h"

#include <unordered_set>

namespace velkarn::engine {

void StringGrid::SetColCount(int count) {
  // A negative count is read as zero, so the width never goes below zero.
  if (count < 0) count = 0;
  cols_ = count;
  for (Row& row : rows_) row.resize(count);
}

void StringGrid::SetRowCount(int count) {
  if (count < 0) count = 0;
  // New rows get cols_ empty cells, so every row keeps the table's width, and shrinking drops rows
  // from the end.
  rows_.resize(count, Row(cols_));
}

void StringGrid::SwapColumns(int a, int b) {
  for (Row& row : rows_) row[a].swap(row[b]);
}

void StringGrid::ReorderColumns(const std::vector<int>& from) {
  Row reordered;
  for (Row& row : rows_) {
    reordered.clear();
    // Cells are moved out of the old row, and one buffer is reused across rows by swapping.
    for (int col : from) reordered.push_back(std::move(row[col]));
    row.swap(reordered);
  }
  cols_ = static_cast<int>(from.size());
}

int StringGrid::AppendRowCopy(int row) {
  rows_.push_back(rows_[row]);
  return RowCount() - 1;
}

void StringGrid::DeleteRow(int row) { rows_.erase(rows_.begin() + row); }

void StringGrid::DropRepeatedRows(int first) {
  std::unordered_set<std::string> seen;
  seen.reserve(rows_.size());
  std::string key;
  KeepRows(first, [&](int row) {
    // The cells joined with a character no cell holds.
    key.clear();
    for (const std::string& cell : rows_[row]) {
      key += cell;
      key += '\0';
    }
    // insert answers false for a key already seen, so only first occurrences stay; rows [a,b] and
    // [a,b] both give "a\0b\0", and the second row goes.
    return seen.insert(key).second;
  });
}

std::string StringGrid::ToText() const {
  std::string text;
  for (const Row& row : rows_) {
    for (int col = 0; col < cols_; ++col) {
      if (col > 0) text += ' ';
      text += row[col];
    }
    text += '\n';
  }
  return text;
}

}  // namespace velkarn::engine
