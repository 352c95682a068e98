#include "velkarn/engine/dmux_realization.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

namespace {

constexpr int kLoadedColumns = 10;

bool ColumnUnused(const StringGrid& table, int col) {
  for (int row = 1; row < table.RowCount(); ++row) {
    if (table.Cell(col, row) != "-") return false;
  }
  return true;
}

// The address value of a cube row, from the last column.
int AddressValue(const StringGrid& table, int row, int outputs) {
  const std::string& cell = table.Cell(table.ColCount() - 1, row);
  int value = 0;
  for (char c : cell) {
    if (c < '0' || c > '9' || value >= outputs)
      throw std::logic_error("address value out of range");
    value = value * 10 + (c - '0');
  }
  if (cell.empty() || value >= outputs) throw std::logic_error("address value out of range");
  return value;
}

}  // namespace

void RealizeDemultiplexer(StringGrid& table, Circuit& model, const std::string& text,
                          int addressInputs) {
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs) {
    throw std::invalid_argument("a demultiplexer has 1 to 4 address inputs");
  }
  LoadTermTable(table, text);
  OrderColumnsKeepingUsed(table);
  DropEmptyTrailingColumns(table);
  if (table.ColCount() != addressInputs) {
    throw std::invalid_argument("the demultiplexer must take every variable of the function");
  }
  SplitAddressDontCares(table, addressInputs);
  AddAddressValueColumn(table, addressInputs);
  RemoveCoveredRows(table, addressInputs);
  ChooseDmuxOutputs(table, model, addressInputs);
}

void OrderColumnsKeepingUsed(StringGrid& table) {
  const int columns = std::min(table.ColCount(), kLoadedColumns);
  std::array<bool, kLoadedColumns> unused{};
  for (int col = 0; col < columns; ++col) unused[col] = ColumnUnused(table, col);
  // The swaps are made on the column numbers and the table is rearranged once.
  std::vector<int> order(table.ColCount());
  for (int col = 0; col < table.ColCount(); ++col) order[col] = col;
  for (int last = columns - 1; last >= 1; --last) {
    bool swapped = false;
    for (int q = 0; q < last; ++q) {
      if (!unused[q]) continue;
      std::swap(order[q], order[q + 1]);
      std::swap(unused[q], unused[q + 1]);
      swapped = true;
    }
    if (!swapped) break;
  }
  table.ReorderColumns(order);
}

void ChooseDmuxOutputs(const StringGrid& table, Circuit& model, int addressInputs) {
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs ||
      table.ColCount() < addressInputs + 1) {
    throw std::invalid_argument("the demultiplexer table does not have its address columns");
  }
  const int outputs = 1 << addressInputs;
  const int minterms = table.RowCount() - 1;
  OutputDemultiplexer dmux;
  if (minterms == outputs) {
    dmux.Used.fill(1);
    dmux.Direct = 1;
  } else if (minterms > outputs / 2) {
    // Fewer outputs where the function is 0: collect those and invert.
    dmux.Direct = 0;
    dmux.Used.fill(1);
    for (int row = 1; row <= minterms; ++row) dmux.Used[AddressValue(table, row, outputs)] = 0;
  } else {
    dmux.Direct = 1;
    dmux.Used.fill(0);
    for (int row = 1; row <= minterms; ++row) dmux.Used[AddressValue(table, row, outputs)] = 1;
  }
  for (int c = 0; c < addressInputs; ++c) dmux.SelectLabels[c] = table.Cell(c, 0);
  dmux.SelectCount = addressInputs;
  dmux.OutputCount = outputs;
  model.SetDmux(dmux);
}

}  // namespace velkarn::engine
