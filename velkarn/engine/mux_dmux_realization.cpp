#include "velkarn/engine/mux_dmux_realization.h"

#include <stdexcept>
#include <vector>

#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_table.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

bool ValidSize(int addressInputs) {
  return addressInputs >= 1 && addressInputs <= kMaxSelectInputs;
}

// The rows of the whole table that carry address value `value`, in table order.
std::vector<int> RowsWithValue(const StringGrid& table, int value) {
  const int valueCol = table.ColCount() - 1;
  const std::string text = std::to_string(value);
  std::vector<int> rows;
  for (int row = 1; row < table.RowCount(); ++row) {
    if (table.Cell(valueCol, row) == text) rows.push_back(row);
  }
  return rows;
}

// The group's own table: the data cells of its rows over the demultiplexer variables,
// made into distinct minterms, recorded as the next output group.
int RealizeGroup(StringGrid& work, const StringGrid& copy, Circuit& model,
                 const std::vector<int>& rows, int muxInputs, int dmuxInputs) {
  work.SetRowCount(1);
  work.SetColCount(dmuxInputs);
  work.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (int c = 0; c < dmuxInputs; ++c) work.SetCell(c, 0, copy.Cell(muxInputs + c, 0));
  for (std::size_t j = 0; j < rows.size(); ++j) {
    for (int c = 0; c < dmuxInputs; ++c) {
      work.SetCell(c, static_cast<int>(j) + 1, copy.Cell(muxInputs + c, rows[j]));
    }
  }
  SplitAddressDontCares(work, dmuxInputs);
  AddAddressValueColumn(work, dmuxInputs);
  RemoveCoveredRows(work, dmuxInputs);
  ChooseDmuxOutputs(work, model, dmuxInputs);
  return RecordOutputGroup(model);
}

}  // namespace

bool MdSizesFit(int muxInputs, int dmuxInputs, int variables) {
  return ValidSize(muxInputs) && ValidSize(dmuxInputs) && muxInputs + dmuxInputs == variables;
}

void BuildMdMux(const StringGrid& table, Circuit& model, int muxInputs) {
  GroupMultiplexer mux;
  mux.SelectCount = muxInputs;
  mux.InputCount = 1 << muxInputs;
  for (int i = 0; i < mux.InputCount; ++i) {
    mux.InputLabels[i] = DataInputFunction(table, i, muxInputs);
    mux.InputGroup[i] = 0;
  }
  model.SetMdMux(mux);
}

void RealizeMuxAndDmux(StringGrid& work, StringGrid& copy, Circuit& model, const std::string& text,
                       int muxInputs, int dmuxInputs) {
  if (!MdSizesFit(muxInputs, dmuxInputs, CountVariables(text))) {
    throw std::invalid_argument("the sizes do not share the variables of the function");
  }
  PrepareTermTable(work, text, muxInputs);
  // A literal the table could not read (a corrupt text) would leave fewer columns.
  if (work.ColCount() - 1 != muxInputs + dmuxInputs) {
    throw std::invalid_argument("the table does not have a column per variable");
  }
  BuildMdMux(work, model, muxInputs);
  copy = work;

  model.ClearOutputGroups();
  SharedDemultiplexer dmux;
  dmux.SelectCount = dmuxInputs;
  dmux.OutputCount = 1 << dmuxInputs;
  for (int c = 0; c < dmuxInputs; ++c) dmux.SelectLabels[c] = copy.Cell(muxInputs + c, 0);
  model.SetMdDmux(dmux);
  for (int k = 0; k < muxInputs; ++k) model.MdMux.SelectLabels[k] = copy.Cell(k, 0);

  GroupMultiplexer& mux = model.MdMux;
  for (int f = 0; f < mux.InputCount; ++f) {
    const std::vector<int> rows = RowsWithValue(copy, f);
    const std::size_t count = rows.size();
    // A lone literal (or "1") is carried by the label, unless the demultiplexer has a
    // single variable: then even a literal goes through a group.
    const bool grouped =
        count > 1 || (count == 1 && (dmuxInputs == 1 || CountVariables(mux.InputLabels[f]) > 1));
    if (!grouped) continue;
    mux.InputGroup[f] = RealizeGroup(work, copy, model, rows, muxInputs, dmuxInputs);
  }

  // A group that uses every output is the constant 1: the input carries "1" instead.
  for (int i = 0; i < mux.InputCount; ++i) {
    if (mux.InputGroup[i] == 0) continue;
    const OutputGroup& group = model.OutputGroups[mux.InputGroup[i]];
    int used = 0;
    for (int k = 0; k < dmux.OutputCount; ++k) used += group.Used[k] == 1 ? 1 : 0;
    if (used == dmux.OutputCount) {
      mux.InputGroup[i] = 0;
      mux.InputLabels[i] = "1";
    }
  }
}

}  // namespace velkarn::engine
