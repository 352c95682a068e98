#include "velkarn/engine/term_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "velkarn/engine/product_text.h"
#include "velkarn/engine/product_tokens.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

constexpr int kVariableColumns = 10;
constexpr std::uint32_t kDataMask = (1u << kVariableColumns) - 1;

bool IsDontCare(const std::string& cell) { return cell == "-"; }

// Numeric order of decimal texts without leading zeros.
bool LessByValue(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

int CellBit(const std::string& cell) { return cell == "1" ? 1 : 0; }

// The number of "-" cube cells of every column, in one pass over the rows.
std::vector<int> DontCareCounts(const StringGrid& table) {
  std::vector<int> counts(table.ColCount(), 0);
  for (int row = 1; row < table.RowCount(); ++row) {
    const StringGrid::Row& cells = table.RowCells(row);
    for (int col = 0; col < table.ColCount(); ++col) counts[col] += IsDontCare(cells[col]) ? 1 : 0;
  }
  return counts;
}

std::vector<int> Identity(int count) {
  std::vector<int> order(count);
  for (int col = 0; col < count; ++col) order[col] = col;
  return order;
}

// The product of the data cells of one row: "~" + header for "0", header for "1". The
// columns become the cube's bits, column `first` the highest.
std::string DataProduct(const StringGrid& table, int row, int first, int end) {
  const int width = end - first;
  if (width > 32) throw std::length_error("a product has more than 32 columns");
  Cube product;
  for (int col = first; col < end; ++col) {
    const std::string& cell = table.Cell(col, row);
    const unsigned bit = 1u << (end - 1 - col);
    if (cell == "0") {
      product.NegMask |= bit;
    } else if (cell == "1") {
      product.PosMask |= bit;
    }
  }
  return WriteProduct(product, width, [&](int bit) -> std::optional<std::string_view> {
    return table.Cell(end - 1 - bit, 0);
  });
}

}  // namespace

void FillTermRow(StringGrid& table, const std::string& term, int row) {
  LiteralFlags positive{}, negative{};
  SplitProduct(
      term,
      [&](const std::string& token, bool) {
        MarkLiteral(token, positive, negative);
        return true;
      },
      [](std::size_t) { return true; });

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
  std::vector<int> count = DontCareCounts(table);
  std::vector<int> order = Identity(table.ColCount());
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] < count[b]; });
  table.ReorderColumns(order);
}

void DropEmptyTrailingColumns(StringGrid& table) {
  const std::vector<int> count = DontCareCounts(table);
  // A constant text has no literal at all; one column is where it stops.
  int cols = table.ColCount();
  while (cols > 1 && count[cols - 1] == table.RowCount() - 1) --cols;
  table.SetColCount(cols);
}

void SplitAddressDontCares(StringGrid& table, int addressColumns) {
  const int columns = std::min(addressColumns, table.ColCount());
  // A text may repeat one product thousands of times, and splitting makes more equal
  // rows: only the first of equal rows is kept, which is the one that the covered-row
  // removal keeps, so that the table never grows beyond its distinct cubes.
  table.DropRepeatedRows(1);
  for (int col = 0; col < columns; ++col) {
    const int rows = table.RowCount();
    for (int row = 1; row < rows; ++row) {
      if (!IsDontCare(table.Cell(col, row))) continue;
      const int copy = table.AppendRowCopy(row);
      table.SetCell(col, row, "0");
      table.SetCell(col, copy, "1");
    }
    table.DropRepeatedRows(1);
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
  // Covering orders the rows of one address value: deleting covered rows pair by pair
  // until none is left keeps exactly the rows that no other row covers, and of equal
  // rows the first. So each row is looked up among the rows before it (equal) and among
  // the cubes that contain it (one per subset of its literals dropped), never against
  // every other row.
  const int valueCol = table.ColCount() - 1;
  const int first = std::max(addressColumns, 0);
  if (valueCol < 0) return;
  if (valueCol - first > kVariableColumns) {
    throw std::invalid_argument("a term table has at most ten data columns");
  }
  std::unordered_map<std::string, std::uint64_t> addressIds;
  const auto key = [](std::uint64_t address, std::uint32_t definite, std::uint32_t ones) {
    return address << 2 * kVariableColumns | definite << kVariableColumns | ones;
  };
  std::vector<std::uint64_t> keys(table.RowCount());
  std::vector<char> keep(table.RowCount(), 1);
  std::unordered_set<std::uint64_t> present;
  for (int row = 1; row < table.RowCount(); ++row) {
    const auto [id, added] = addressIds.emplace(table.Cell(valueCol, row), addressIds.size());
    std::uint32_t definite = 0, ones = 0;
    for (int col = first; col < valueCol; ++col) {
      const std::string& cell = table.Cell(col, row);
      const std::uint32_t bit = 1u << (col - first);
      if (cell == "0" || cell == "1") definite |= bit;
      if (cell == "1") ones |= bit;
    }
    keys[row] = key(id->second, definite, ones);
    keep[row] = present.insert(keys[row]).second ? 1 : 0;
  }
  for (int row = 1; row < table.RowCount(); ++row) {
    const std::uint64_t address = keys[row] >> 2 * kVariableColumns;
    const std::uint32_t definite = (keys[row] >> kVariableColumns) & kDataMask;
    const std::uint32_t ones = keys[row] & kDataMask;
    if (keep[row] == 0 || definite == 0) continue;
    // Every proper subset of the row's literals, down to none.
    for (std::uint32_t kept = (definite - 1) & definite;; kept = (kept - 1) & definite) {
      if (present.count(key(address, kept, ones & kept)) != 0) {
        keep[row] = 0;
        break;
      }
      if (kept == 0) break;
    }
  }
  table.KeepRows(1, [&](int row) { return keep[row] != 0; });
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
  const std::vector<int> count = DontCareCounts(table);
  std::vector<int> kept;
  for (int col = 0; col < table.ColCount(); ++col) {
    if (count[col] != table.RowCount() - 1) kept.push_back(col);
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
  std::vector<int> order = Identity(table.ColCount());
  for (int col = shift; col < table.ColCount(); ++col) std::swap(order[col - shift], order[col]);
  order.resize(m + 1);
  table.ReorderColumns(order);
}

}  // namespace velkarn::engine
