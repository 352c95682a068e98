#include "velkarn/engine/term_table.h"

#include <algorithm>
#include <array>

#include "velkarn/engine/term_text.h"

namespace velkarn {

namespace {

constexpr int kVariableColumns = 10;

bool IsDontCare(const std::string& cell) { return cell == "-"; }

// Numeric order of decimal texts without leading zeros.
bool LessByValue(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

int CellBit(const std::string& cell) { return cell == "1" ? 1 : 0; }

int CountDontCares(const StringGrid& table, int col) {
  int count = 0;
  for (int row = 1; row < table.RowCount(); ++row)
    count += IsDontCare(table.Cell(col, row)) ? 1 : 0;
  return count;
}

// The product of the data cells of one row: "~" + header for "0", header for "1".
std::string DataProduct(const StringGrid& table, int row, int first, int end) {
  std::string product;
  for (int col = first; col < end; ++col) {
    const std::string& cell = table.Cell(col, row);
    if (cell == "0") {
      product += '~';
      product += table.Cell(col, 0);
    } else if (cell == "1") {
      product += table.Cell(col, 0);
    }
  }
  return product;
}

}  // namespace

void FillTermRow(StringGrid& table, const std::string& term, int row) {
  LiteralFlags positive{}, negative{};
  std::string token;
  for (std::size_t k = 0; k < term.size(); ++k) {
    const char c = term[k];
    if (c == 'x' || c == '~') {
      if (!token.empty()) MarkLiteral(token, positive, negative);
      if (c == 'x') {
        token = "x";
      } else {
        token = "~x";
        ++k;
      }
    } else {
      token += c;
    }
  }
  if (!token.empty()) MarkLiteral(token, positive, negative);

  const int cols = table.ColCount();
  for (int k = 0; k < kVariableColumns; ++k) {
    const int col = cols - 1 - k;
    if (col < 0) break;
    const char* cell = "-";
    if (negative[k] != 0) {
      cell = "0";
    } else if (positive[k] != 0) {
      cell = "1";
    }
    table.SetCell(col, row, cell);
  }
}

void LoadTermTable(StringGrid& table, const std::string& text) {
  const std::string terms = text + "+";
  int count = 0;
  for (char c : terms) count += c == '+' ? 1 : 0;
  table.SetRowCount(0);
  table.SetColCount(kVariableColumns);
  table.SetRowCount(count + 1);
  for (int col = 0; col < kVariableColumns; ++col) {
    table.SetCell(col, 0, "x" + std::to_string(kVariableColumns - 1 - col));
  }
  std::size_t start = 0;
  int row = 1;
  for (std::size_t plus = terms.find('+'); plus != std::string::npos;
       plus = terms.find('+', start), ++row) {
    FillTermRow(table, terms.substr(start, plus - start), row);
    start = plus + 1;
  }
}

void SortColumnsByDontCares(StringGrid& table) {
  const int cols = table.ColCount();
  std::vector<int> count(cols);
  for (int col = 0; col < cols; ++col) count[col] = CountDontCares(table, col);
  for (int last = cols - 1; last >= 1; --last) {
    bool swapped = false;
    for (int col = 0; col < last; ++col) {
      if (count[col + 1] < count[col]) {
        table.SwapColumns(col, col + 1);
        std::swap(count[col], count[col + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

void DropEmptyTrailingColumns(StringGrid& table) {
  // A constant text has no literal at all; one column is where it stops.
  while (table.ColCount() > 1) {
    const int last = table.ColCount() - 1;
    if (CountDontCares(table, last) != table.RowCount() - 1) break;
    table.SetColCount(last);
  }
}

void SplitAddressDontCares(StringGrid& table, int addressColumns) {
  const int columns = std::min(addressColumns, table.ColCount());
  for (int col = 0; col < columns; ++col) {
    const int rows = table.RowCount();
    for (int row = 1; row < rows; ++row) {
      if (!IsDontCare(table.Cell(col, row))) continue;
      const int copy = table.AppendRowCopy(row);
      table.SetCell(col, row, "0");
      table.SetCell(col, copy, "1");
    }
  }
}

void AddAddressValueColumn(StringGrid& table, int addressColumns) {
  const int valueCol = table.ColCount();
  table.SetColCount(valueCol + 1);
  table.SetCell(valueCol, 0, kAddressValueHeader);
  std::vector<int> values(table.RowCount(), 0);
  for (int row = 1; row < table.RowCount(); ++row) {
    int value = 0;
    for (int l = 0; l < addressColumns; ++l) {
      const int col = addressColumns - 1 - l;
      if (col < valueCol) value += CellBit(table.Cell(col, row)) << l;
    }
    table.SetCell(valueCol, row, std::to_string(value));
  }
  table.StableSortRows(1, [valueCol](const StringGrid::Row& a, const StringGrid::Row& b) {
    return LessByValue(a[valueCol], b[valueCol]);
  });
}

bool RowCovers(const StringGrid& table, int i, int j, int addressColumns) {
  const int valueCol = table.ColCount() - 1;
  if (i == j || table.Cell(valueCol, i) != table.Cell(valueCol, j)) return false;
  for (int col = addressColumns; col < valueCol; ++col) {
    const std::string& cell = table.Cell(col, i);
    if ((cell == "1" || cell == "0") && table.Cell(col, j) != cell) return false;
  }
  return true;
}

void MergeCoveredRow(StringGrid& table, int i, int j, int addressColumns) {
  const int valueCol = table.ColCount() - 1;
  for (int col = addressColumns; col < valueCol; ++col) {
    const std::string& a = table.Cell(col, i);
    const std::string& b = table.Cell(col, j);
    const char* merged = "?";
    if (IsDontCare(a)) {
      merged = "-";
    } else if (a == b && (a == "0" || a == "1")) {
      merged = a == "0" ? "0" : "1";
    }
    table.SetCell(col, i, merged);
  }
  table.DeleteRow(j);
}

void RemoveCoveredRows(StringGrid& table, int addressColumns) {
  // Searching again from the first pair after each deletion finds the same pair
  // as going on from the pair just merged: a merge leaves row i as it was, so
  // the pairs already tried still do not cover. Going on keeps this quadratic.
  int i = 1;
  int j = 1;
  while (i < table.RowCount()) {
    if (j >= table.RowCount()) {
      ++i;
      j = 1;
      continue;
    }
    if (!RowCovers(table, i, j, addressColumns)) {
      ++j;
      continue;
    }
    MergeCoveredRow(table, i, j, addressColumns);
    if (j < i) --i;
  }
}

std::string ResidualFunction(const StringGrid& table, int v, int addressColumns) {
  const int valueCol = table.ColCount() - 1;
  const std::string value = std::to_string(v);
  std::string result;
  for (int row = 1; row < table.RowCount(); ++row) {
    if (table.Cell(valueCol, row) != value) continue;
    std::string product = DataProduct(table, row, addressColumns, valueCol);
    if (product.empty()) product = "1";
    if (!result.empty()) result += '+';
    result += product;
  }
  return result.empty() ? "0" : result;
}

std::string RowProduct(const StringGrid& table, int first, int end, int t) {
  const std::string product = DataProduct(table, t + 1, first, end);
  return product.empty() ? "0" : product;
}

void PrepareTermTable(StringGrid& table, const std::string& text, int addressColumns) {
  LoadTermTable(table, text);
  SortColumnsByDontCares(table);
  DropEmptyTrailingColumns(table);
  SplitAddressDontCares(table, addressColumns);
  AddAddressValueColumn(table, addressColumns);
  RemoveCoveredRows(table, addressColumns);
}

std::string DataInputFunction(const StringGrid& table, int v, int addressColumns) {
  std::string residual = ResidualFunction(table, v, addressColumns);
  return HasComplementaryPair(residual + "+") ? "1" : residual;
}

std::vector<std::string> DropEmptyColumns(StringGrid& table, StringGrid& scratch) {
  std::vector<int> kept;
  for (int col = 0; col < table.ColCount(); ++col) {
    if (CountDontCares(table, col) != table.RowCount() - 1) kept.push_back(col);
  }
  scratch.SetRowCount(0);
  scratch.SetColCount(static_cast<int>(kept.size()));
  scratch.SetRowCount(table.RowCount());
  std::vector<std::string> headers;
  for (std::size_t to = 0; to < kept.size(); ++to) {
    for (int row = 0; row < table.RowCount(); ++row) {
      scratch.SetCell(static_cast<int>(to), row, table.Cell(kept[to], row));
    }
    headers.push_back(table.Cell(kept[to], 0));
  }
  table = scratch;
  return headers;
}

void KeepLowColumns(StringGrid& table, int m) {
  const int shift = table.ColCount() - m - 1;
  if (shift <= 0) return;
  for (int col = shift; col < table.ColCount(); ++col) table.SwapColumns(col - shift, col);
  table.SetColCount(m + 1);
}

}  // namespace velkarn
