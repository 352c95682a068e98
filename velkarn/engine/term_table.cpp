#include "velkarn/engine/term_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "velkarn/engine/product_text.h"

namespace velkarn::engine {

namespace {

constexpr unsigned kAllVariables = (1u << kVariables) - 1;

// The number of rows that leave each column's variable out ("-" cells), column order.
std::vector<int> DontCareCounts(const TermTable& table) {
  std::array<int, kVariables> byVariable{};
  for (const Cube& row : table.rows) {
    const unsigned care = row.Care();
    for (int k = 0; k < kVariables; ++k) byVariable[k] += (care >> k & 1u) == 0 ? 1 : 0;
  }
  std::vector<int> counts;
  counts.reserve(table.columns.size());
  for (int variable : table.columns) counts.push_back(byVariable[variable]);
  return counts;
}

// Of equal rows only the first stays; the rest keep their order.
void DropRepeatedRows(TermTable& table) {
  std::unordered_set<std::uint32_t> seen;
  seen.reserve(table.rows.size());
  std::size_t kept = 0;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const Cube& cube = table.rows[row];
    if (!seen.insert(cube.PosMask << kVariables | cube.NegMask).second) continue;
    table.rows[kept++] = cube;
  }
  table.rows.resize(kept);
}

}  // namespace

unsigned TermTable::ColumnMask(int first, int end) const {
  unsigned mask = 0;
  for (int col = std::max(first, 0); col < std::min(end, Width()); ++col)
    mask |= 1u << columns[col];
  return mask;
}

const std::string& VariableName(int k) {
  static const std::array<std::string, kVariables> names{"x0", "x1", "x2", "x3", "x4",
                                                         "x5", "x6", "x7", "x8", "x9"};
  return names.at(k);
}

TermTable LoadTermTable(const Cover& cover) {
  TermTable table;
  for (int k = kVariables - 1; k >= 0; --k) table.columns.push_back(k);
  table.rows.reserve(cover.products.size());
  // A variable named both ways is read as complemented, as the lenient reader does.
  for (const Cube& product : cover.products) {
    const unsigned negative = product.NegMask & kAllVariables;
    table.rows.push_back({product.PosMask & kAllVariables & ~negative, negative});
  }
  return table;
}

void SortColumnsByDontCares(TermTable& table) {
  const std::vector<int> count = DontCareCounts(table);
  std::vector<int> order(table.columns.size());
  for (std::size_t col = 0; col < order.size(); ++col) order[col] = static_cast<int>(col);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] < count[b]; });
  std::vector<int> columns;
  columns.reserve(order.size());
  for (int col : order) columns.push_back(table.columns[col]);
  table.columns = std::move(columns);
}

void DropEmptyTrailingColumns(TermTable& table) {
  const std::vector<int> count = DontCareCounts(table);
  // A constant has no literal at all; one column is where it stops.
  int cols = table.Width();
  while (cols > 1 && count[cols - 1] == static_cast<int>(table.rows.size())) --cols;
  table.columns.resize(cols);
}

void DropEmptyColumns(TermTable& table) {
  unsigned used = 0;
  for (const Cube& row : table.rows) used |= row.Care();
  std::erase_if(table.columns, [used](int variable) { return (used >> variable & 1u) == 0; });
}

void SplitAddressDontCares(TermTable& table, int addressColumns) {
  const int columns = std::min(addressColumns, table.Width());
  // A cover may repeat one product thousands of times, and splitting makes more equal
  // rows: only the first of equal rows is kept, which is the one that the covered-row
  // removal keeps, so that the table never grows beyond its distinct cubes.
  DropRepeatedRows(table);
  for (int col = 0; col < columns; ++col) {
    const unsigned bit = 1u << table.columns[col];
    const std::size_t rows = table.rows.size();
    for (std::size_t row = 0; row < rows; ++row) {
      if ((table.rows[row].Care() & bit) != 0) continue;
      Cube one = table.rows[row];
      one.PosMask |= bit;
      table.rows[row].NegMask |= bit;
      table.rows.push_back(one);
    }
    DropRepeatedRows(table);
  }
}

void AddAddressValues(TermTable& table, int addressColumns) {
  const int columns = std::min(addressColumns, table.Width());
  std::vector<std::pair<unsigned, Cube>> rows;
  rows.reserve(table.rows.size());
  for (const Cube& row : table.rows) {
    unsigned value = 0;
    for (int col = 0; col < columns; ++col) {
      value |= (row.PosMask >> table.columns[col] & 1u) << (addressColumns - 1 - col);
    }
    rows.emplace_back(value, row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  table.addresses.clear();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    table.addresses.push_back(rows[row].first);
    table.rows[row] = rows[row].second;
  }
}

void RemoveCoveredRows(TermTable& table, int addressColumns) {
  // Covering orders the rows of one address value: deleting covered rows pair by pair
  // until none is left keeps exactly the rows that no other row covers, and of equal
  // rows the first. So each row is looked up among the rows before it (equal) and among
  // the cubes that contain it (one per subset of its literals dropped), never against
  // every other row.
  const unsigned data = table.ColumnMask(addressColumns, table.Width());
  const auto key = [](std::uint64_t address, std::uint32_t care, std::uint32_t ones) {
    return address << 2 * kVariables | care << kVariables | ones;
  };
  const std::size_t count = table.rows.size();
  std::vector<char> keep(count, 1);
  std::unordered_set<std::uint64_t> present;
  present.reserve(count);
  for (std::size_t row = 0; row < count; ++row) {
    const Cube& cube = table.rows[row];
    keep[row] =
        present.insert(key(table.addresses[row], cube.Care() & data, cube.PosMask & data)).second
            ? 1
            : 0;
  }
  for (std::size_t row = 0; row < count; ++row) {
    const Cube& cube = table.rows[row];
    const std::uint32_t care = cube.Care() & data;
    if (keep[row] == 0 || care == 0) continue;
    // Every proper subset of the row's literals, down to none.
    for (std::uint32_t kept = (care - 1) & care;; kept = (kept - 1) & care) {
      if (present.count(key(table.addresses[row], kept, cube.PosMask & kept)) != 0) {
        keep[row] = 0;
        break;
      }
      if (kept == 0) break;
    }
  }
  std::size_t kept = 0;
  for (std::size_t row = 0; row < count; ++row) {
    if (keep[row] == 0) continue;
    table.rows[kept] = table.rows[row];
    table.addresses[kept] = table.addresses[row];
    ++kept;
  }
  table.rows.resize(kept);
  table.addresses.resize(kept);
}

TermTable PrepareTermTable(const Cover& cover, int addressColumns) {
  TermTable table = LoadTermTable(cover);
  SortColumnsByDontCares(table);
  DropEmptyTrailingColumns(table);
  SplitAddressDontCares(table, addressColumns);
  AddAddressValues(table, addressColumns);
  RemoveCoveredRows(table, addressColumns);
  return table;
}

std::vector<Cover> DataInputFunctions(const TermTable& table, int addressColumns) {
  if (addressColumns < 0 || addressColumns > kVariables) {
    throw std::invalid_argument("a table has 0 to 10 address columns");
  }
  std::vector<Cover> functions(std::size_t{1} << addressColumns);
  const unsigned data = table.ColumnMask(addressColumns, table.Width());
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    if (table.addresses[row] >= functions.size()) continue;
    const Cube& cube = table.rows[row];
    functions[table.addresses[row]].products.push_back({cube.PosMask & data, cube.NegMask & data});
  }
  for (Cover& function : functions) {
    std::array<unsigned, 2> single{};  // the variables that are whole products: xN, ~xN
    for (const Cube& product : function.products) {
      if (product.Literals() == 1) single[product.PosMask != 0 ? 0 : 1] |= product.Care();
    }
    if ((single[0] & single[1]) != 0) function = Cover{{Cube{}}};
  }
  return functions;
}

std::string ColumnProductText(const TermTable& table, const Cube& product, int first, int end) {
  // The cube over the columns, column `first` the highest bit, for the one product writer.
  const int width = end - first;
  Cube columnCube;
  for (int col = first; col < end; ++col) {
    const unsigned variable = 1u << table.columns[col];
    const unsigned bit = 1u << (end - 1 - col);
    if ((product.NegMask & variable) != 0) {
      columnCube.NegMask |= bit;
    } else if ((product.PosMask & variable) != 0) {
      columnCube.PosMask |= bit;
    }
  }
  return WriteProduct(columnCube, width, [&](int bit) -> std::optional<std::string_view> {
    return VariableName(table.columns[end - 1 - bit]);
  });
}

std::string ColumnSumText(const TermTable& table, const Cover& sum, int first, int end) {
  if (sum.products.empty()) return "0";
  std::string text;
  for (const Cube& product : sum.products) {
    if (!text.empty()) text += '+';
    const std::string written = ColumnProductText(table, product, first, end);
    text += written.empty() ? "1" : written;
  }
  return text;
}

bool IsConstantOrLiteral(const Cover& function) {
  return function.products.empty() ||
         (function.products.size() == 1 && function.products.front().Literals() <= 1);
}

int CountVariables(const Cover& cover) {
  unsigned variables = 0;
  for (const Cube& product : cover.products) variables |= product.Care();
  return __builtin_popcount(variables & kAllVariables);
}

}  // namespace velkarn::engine
