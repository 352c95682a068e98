#include "velkarn/engine/mux_realization.h"

#include <algorithm>
#include <stdexcept>

#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_table.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

bool IsConstantOrLiteral(const std::string& function) {
  return function == "0" || function == "1" || IsSingleLiteral(function);
}

Element StartMuxElement(const StringGrid& table, int addressInputs, int level) {
  if (addressInputs < 1 || addressInputs > kMaxSelectInputs) {
    throw std::invalid_argument("a multiplexer has 1 to 4 address inputs");
  }
  Element element;
  element.Level = level;
  element.Kind = KindMultiplexer;
  element.SelectCount = addressInputs;
  element.InputCount = 1 << addressInputs;
  // Columns 1 to 3 may be data columns or the address-value column; only the first
  // SelectCount labels are drawn.
  for (int k = 0; k < kMaxSelectInputs; ++k) {
    if (k < table.ColCount()) element.SelectLabels[k] = table.Cell(k, 0);
  }
  for (int i = 0; i < element.InputCount; ++i) {
    element.InputLabels[i] = DataInputFunction(table, i, addressInputs);
  }
  return element;
}

int RealizeMuxTree(StringGrid& table, Circuit& model, const std::string& text, int addressInputs,
                   int level) {
  PrepareTermTable(table, text, addressInputs);
  return BuildMuxElement(table, model, addressInputs, level);
}

int BuildMuxElement(StringGrid& table, Circuit& model, int addressInputs, int level) {
  Element element = StartMuxElement(table, addressInputs, level);
  for (int i = 0; i < element.InputCount; ++i) {
    const std::string& function = element.InputLabels[i];
    if (IsConstantOrLiteral(function)) continue;
    // One variable stays for the sub-multiplexer's own data inputs.
    const int sub = std::clamp(CountVariables(function) - 1, 1, addressInputs);
    element.InputSource[i] = RealizeMuxTree(table, model, function, sub, level + 1);
  }
  return RecordElement(model, element);
}

bool SingleMuxSuffices(StringGrid& table, const std::string& text, int addressInputs) {
  PrepareTermTable(table, text, addressInputs);
  for (int i = 0; i < (1 << addressInputs); ++i) {
    if (!IsConstantOrLiteral(DataInputFunction(table, i, addressInputs))) return false;
  }
  return true;
}

}  // namespace velkarn::engine
