#include "velkarn/engine/string_grid.h"

namespace velkarn {

void StringGrid::SetColCount(int count) {
  if (count < 0) count = 0;
  cols_ = count;
  for (Row& row : rows_) row.resize(count);
}

void StringGrid::SetRowCount(int count) {
  if (count < 0) count = 0;
  rows_.resize(count, Row(cols_));
}

void StringGrid::SwapColumns(int a, int b) {
  for (Row& row : rows_) row[a].swap(row[b]);
}

int StringGrid::AppendRowCopy(int row) {
  rows_.push_back(rows_[row]);
  return RowCount() - 1;
}

void StringGrid::DeleteRow(int row) { rows_.erase(rows_.begin() + row); }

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

}  // namespace velkarn
