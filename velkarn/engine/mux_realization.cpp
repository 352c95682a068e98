/*
 * Builds multiplexer elements for a cover and records them in the circuit model. RealizeMuxTree
 * prepares a term table with the chosen number of address inputs. BuildMuxElement then derives the
 * function on each data input and fills the element through StartMuxElement. It calls
 * RealizeMuxTree one level deeper for every input that is neither a constant nor a lone literal,
 * so each sub-tree is recorded before its parent. SingleMuxSuffices does the same preparation
 * without recording anything and only checks that no input would need a sub-multiplexer. Every
 * entry point first rejects address counts outside 1 to kMaxSelectInputs.
 */
#include "velkarn/engine/mux_realization.h"

#include <algorithm>
#include <stdexcept>

#include "velkarn/engine/realization_records.h"

namespace velkarn::engine {

namespace {

void CheckAddressInputs(int addressInputs) {
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs) {
    throw std::invalid_argument("a multiplexer has 1 to 4 address inputs");
  }
}

// The element of a prepared table, its sub-trees recorded before it.
int BuildMuxElement(const TermTable& table, Circuit& model, int addressInputs, int level) {
  const std::vector<Cover> inputs = DataInputFunctions(table, addressInputs);
  Element element = StartMuxElement(table, inputs, addressInputs, level);
  for (int i = 0; i < element.InputCount; ++i) {
    if (IsConstantOrLiteral(inputs[i])) continue;
    // One variable stays for the sub-multiplexer's own data inputs.
    const int sub = std::clamp(CountVariables(inputs[i]) - 1, 1, addressInputs);
    element.InputSource[i] = RealizeMuxTree(model, inputs[i], sub, level + 1);
  }
  // Recording the parent last lets its InputSource entries name sub-tree Ids that already exist.
  return RecordElement(model, element);
}

}  // namespace

Element StartMuxElement(const TermTable& table, const std::vector<Cover>& inputs, int addressInputs,
                        int level) {
  CheckAddressInputs(addressInputs);
  Element element;
  element.Level = level;
  element.Kind = KindMultiplexer;
  element.SelectCount = addressInputs;
  element.InputCount = 1 << addressInputs;
  // Only the first SelectCount labels are drawn; the rest name the table's next columns,
  // as the circuit records have always held them.
  for (int k = 0; k < kMaxSelectInputs; ++k) {
    // Index Width itself gets the address-value header; indices past it keep their default label.
    if (k < table.Width()) {
      element.SelectLabels[k] = VariableName(table.columns[k]);
    } else if (k == table.Width()) {
      element.SelectLabels[k] = kAddressValueHeader;
    }
  }
  for (int i = 0; i < element.InputCount; ++i) {
    element.InputLabels[i] = ColumnSumText(table, inputs[i], addressInputs, table.Width());
  }
  return element;
}

// The level is passed down unchanged and grows by one at each recursive step.
int RealizeMuxTree(Circuit& model, const Cover& cover, int addressInputs, int level) {
  CheckAddressInputs(addressInputs);
  return BuildMuxElement(PrepareTermTable(cover, addressInputs), model, addressInputs, level);
}

bool SingleMuxSuffices(const Cover& cover, int addressInputs) {
  CheckAddressInputs(addressInputs);
  const std::vector<Cover> inputs =
      DataInputFunctions(PrepareTermTable(cover, addressInputs), addressInputs);
  return std::all_of(inputs.begin(), inputs.end(),
                     [](const Cover& input) { return IsConstantOrLiteral(input); });
}

}  // namespace velkarn::engine
