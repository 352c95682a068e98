#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkarn::engine {

// A table of short texts addressed as (column, row), the store the work tables
// are kept in. Row 0 is the header. Cells added by growing the table are empty.
class StringGrid {
 public:
  using Row = std::vector<std::string>;

  int ColCount() const { return cols_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  void SetColCount(int count);
  void SetRowCount(int count);

  const std::string& Cell(int col, int row) const { return rows_[row][col]; }
  std::string& Cell(int col, int row) { return rows_[row][col]; }
  void SetCell(int col, int row, std::string text) { rows_[row][col] = std::move(text); }
  const Row& RowCells(int row) const { return rows_[row]; }

  void SwapColumns(int a, int b);
  // Column c becomes the old column from[c], in every row; the table keeps from.size()
  // columns. One pass over the rows, however many swaps the order stands for.
  void ReorderColumns(const std::vector<int>& from);
  void SwapRows(int a, int b) { rows_[a].swap(rows_[b]); }
  // Appends a copy of the row at the end; returns the new row's number.
  int AppendRowCopy(int row);
  // Removes the row; the rows below move up.
  void DeleteRow(int row);
  // Removes every row from `first` on that equals an earlier one; the rest keep their order.
  void DropRepeatedRows(int first);
  // Keeps the rows from `first` on for which keep(row number) is true, in their order.
  template <typename Keep>
  void KeepRows(int first, Keep keep);
  // Stable sort of the rows from `first` to the end.
  template <typename Less>
  void StableSortRows(int first, Less less);

  // The table as text, one line per row, cells separated by blanks: for
  // comparing tables in tests and logs.
  std::string ToText() const;

  bool operator==(const StringGrid&) const = default;

 private:
  int cols_ = 0;
  std::vector<Row> rows_;
};

}  // namespace velkarn::engine

#include <algorithm>

template <typename Keep>
void velkarn::engine::StringGrid::KeepRows(int first, Keep keep) {
  int kept = first;
  for (int row = first; row < RowCount(); ++row) {
    if (!keep(row)) continue;
    if (kept != row) rows_[kept].swap(rows_[row]);
    ++kept;
  }
  if (kept < RowCount()) rows_.resize(kept);
}

template <typename Less>
void velkarn::engine::StringGrid::StableSortRows(int first, Less less) {
  if (first >= RowCount()) return;
  std::stable_sort(rows_.begin() + first, rows_.end(), less);
}
