/*
 * Realizes a function as a single demultiplexer whose address inputs take every variable of the
 * cover. RealizeDemultiplexer loads the cover into a TermTable and moves unused columns to the
 * right. After the empty trailing columns are dropped, it requires exactly addressInputs columns
 * to remain. The rest of the table steps then run in a fixed order, ending in ChooseDmuxOutputs.
 * ChooseDmuxOutputs reads the rows and their address values to decide which outputs feed the OR
 * and whether that OR is inverted, then records the result with SetDmux.
 */
#include "velkarn/engine/dmux_realization.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velkarn::engine {

namespace {

// The address value of a row, checked against the demultiplexer's outputs.
int AddressValue(const TermTable& table, std::size_t row, int outputs) {
  // A row past the end of the address list, or an address value not below outputs, is a broken
  // table, so this throws instead of indexing Used out of bounds.
  if (row >= table.addresses.size() || table.addresses[row] >= static_cast<unsigned>(outputs))
    throw std::logic_error("address value out of range");
  return static_cast<int>(table.addresses[row]);
}

}  // namespace

void RealizeDemultiplexer(Circuit& model, const Cover& cover, int addressInputs) {
  // The count is checked before any table work, so the shift 1 << addressInputs in
  // ChooseDmuxOutputs stays within the Used array.
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs) {
    throw std::invalid_argument("a demultiplexer has 1 to 4 address inputs");
  }
  TermTable table = LoadTermTable(cover);
  OrderColumnsKeepingUsed(table);
  DropEmptyTrailingColumns(table);
  // Unused columns sit at the right after OrderColumnsKeepingUsed, so after the drop the width is
  // the number of variables the cover really uses. It must equal addressInputs.
  if (table.Width() != addressInputs) {
    throw std::invalid_argument("the demultiplexer must take every variable of the function");
  }
  SplitAddressDontCares(table, addressInputs);
  AddAddressValues(table, addressInputs);
  RemoveCoveredRows(table, addressInputs);
  ChooseDmuxOutputs(table, model, addressInputs);
}

void OrderColumnsKeepingUsed(TermTable& table) {
  // Bit v of used is set when any row has a literal in variable v.
  unsigned used = 0;
  for (const Cube& row : table.rows) used |= row.Care();
  std::vector<char> unused;
  for (int variable : table.columns) unused.push_back((used >> variable & 1u) == 0 ? 1 : 0);
  // Each pass carries the unused columns it meets one place to the right.
  for (int last = table.Width() - 1; last >= 1; --last) {
    bool swapped = false;
    for (int q = 0; q < last; ++q) {
      if (unused[q] == 0) continue;
      std::swap(table.columns[q], table.columns[q + 1]);
      std::swap(unused[q], unused[q + 1]);
      swapped = true;
    }
    // A pass with no swap means no unused column precedes a used one, so the sort ends early.
    if (!swapped) break;
  }
}

void ChooseDmuxOutputs(const TermTable& table, Circuit& model, int addressInputs) {
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs || table.Width() < addressInputs) {
    throw std::invalid_argument("the demultiplexer table does not have its address columns");
  }
  const int outputs = 1 << addressInputs;
  const std::size_t minterms = table.rows.size();
  OutputDemultiplexer dmux;
  // Every address is a minterm: all outputs are used with a direct OR, which makes the constant 1.
  if (minterms == static_cast<std::size_t>(outputs)) {
    dmux.Used.fill(1);
    dmux.Direct = 1;
  } else if (minterms > static_cast<std::size_t>(outputs / 2)) {
    // Fewer outputs where the function is 0: collect those and invert.
    dmux.Direct = 0;
    dmux.Used.fill(1);
    // Example with 2 address inputs (4 outputs) and 3 minterms: 3 > 2, so only the single
    // non-minterm output stays used, and Direct = 0 inverts it.
    for (std::size_t row = 0; row < minterms; ++row)
      dmux.Used[AddressValue(table, row, outputs)] = 0;
  } else {
    dmux.Direct = 1;
    dmux.Used.fill(0);
    // At most half the outputs are minterms, so they are ORed directly. Zero rows leave Used all
    // 0.
    for (std::size_t row = 0; row < minterms; ++row)
      dmux.Used[AddressValue(table, row, outputs)] = 1;
  }
  // Select input c takes the name of column c, in the order OrderColumnsKeepingUsed left.
  for (int c = 0; c < addressInputs; ++c) dmux.SelectLabels[c] = VariableName(table.columns[c]);
  dmux.SelectCount = addressInputs;
  dmux.OutputCount = outputs;
  model.SetDmux(dmux);
}

}  // namespace velkarn::engine
