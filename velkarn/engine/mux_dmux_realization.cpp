#include "velkarn/engine/mux_dmux_realization.h"

#include <stdexcept>
#include <vector>

#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/realization_records.h"

namespace velkarn::engine {

namespace {

bool ValidSize(int addressInputs) {
  return addressInputs >= 1 && addressInputs <= kMaxSelectInputs;
}

// The rows of the whole table that carry address value `value`, in table order.
std::vector<std::size_t> RowsWithValue(const TermTable& table, unsigned value) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    if (table.addresses[row] == value) rows.push_back(row);
  }
  return rows;
}

// The group's own table: the rows over the demultiplexer variables, made into distinct
// minterms, recorded as the next output group.
int RealizeGroup(const TermTable& whole, Circuit& model, const std::vector<std::size_t>& rows,
                 int muxInputs, int dmuxInputs) {
  TermTable group;
  group.columns.assign(whole.columns.begin() + muxInputs, whole.columns.end());
  const unsigned data = group.ColumnMask(0, group.Width());
  for (std::size_t row : rows) {
    group.rows.push_back({whole.rows[row].PosMask & data, whole.rows[row].NegMask & data});
  }
  SplitAddressDontCares(group, dmuxInputs);
  AddAddressValues(group, dmuxInputs);
  RemoveCoveredRows(group, dmuxInputs);
  ChooseDmuxOutputs(group, model, dmuxInputs);
  return RecordOutputGroup(model);
}

}  // namespace

bool MdSizesFit(int muxInputs, int dmuxInputs, int variables) {
  return ValidSize(muxInputs) && ValidSize(dmuxInputs) && muxInputs + dmuxInputs == variables;
}

void BuildMdMux(const TermTable& table, const std::vector<Cover>& inputs, Circuit& model,
                int muxInputs) {
  GroupMultiplexer mux;
  mux.SelectCount = muxInputs;
  mux.InputCount = 1 << muxInputs;
  for (int i = 0; i < mux.InputCount; ++i) {
    mux.InputLabels[i] = ColumnSumText(table, inputs[i], muxInputs, table.Width());
    mux.InputGroup[i] = 0;
  }
  model.SetMdMux(mux);
}

void RealizeMuxAndDmux(Circuit& model, const Cover& cover, int muxInputs, int dmuxInputs) {
  if (!MdSizesFit(muxInputs, dmuxInputs, CountVariables(cover))) {
    throw std::invalid_argument("the sizes do not share the variables of the function");
  }
  const TermTable table = PrepareTermTable(cover, muxInputs);
  if (table.Width() != muxInputs + dmuxInputs) {
    throw std::invalid_argument("the table does not have a column per variable");
  }
  const std::vector<Cover> inputs = DataInputFunctions(table, muxInputs);
  BuildMdMux(table, inputs, model, muxInputs);

  model.ClearOutputGroups();
  SharedDemultiplexer dmux;
  dmux.SelectCount = dmuxInputs;
  dmux.OutputCount = 1 << dmuxInputs;
  for (int c = 0; c < dmuxInputs; ++c) {
    dmux.SelectLabels[c] = VariableName(table.columns[muxInputs + c]);
  }
  model.SetMdDmux(dmux);
  for (int k = 0; k < muxInputs; ++k) model.MdMux.SelectLabels[k] = VariableName(table.columns[k]);

  GroupMultiplexer& mux = model.MdMux;
  for (int f = 0; f < mux.InputCount; ++f) {
    const std::vector<std::size_t> rows = RowsWithValue(table, static_cast<unsigned>(f));
    const std::size_t count = rows.size();
    // A lone literal (or "1") is carried by the label, unless the demultiplexer has a
    // single variable: then even a literal goes through a group.
    const bool grouped =
        count > 1 || (count == 1 && (dmuxInputs == 1 || CountVariables(inputs[f]) > 1));
    if (!grouped) continue;
    mux.InputGroup[f] = RealizeGroup(table, model, rows, muxInputs, dmuxInputs);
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
