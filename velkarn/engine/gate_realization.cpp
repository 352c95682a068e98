#include "velkarn/engine/gate_realization.h"

#include <stdexcept>
#include <vector>

#include "velkarn/engine/mux_realization.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_table.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

// One product: input c carries the literal of column c, the rest the neutral "1".
void FillAndLevel(const StringGrid& table, Element& gate, int gateInputs, GateFamily family) {
  const int columns = table.ColCount();
  if (columns > gateInputs)
    throw std::invalid_argument("a product has more literals than the gate has inputs");
  for (int c = 0; c < gateInputs; ++c) {
    gate.InputLabels[c] = c < columns ? RowProduct(table, c, c + 1, 0) : "1";
  }
  gate.InputCount = 0;
  for (int c = 0; c < gateInputs; ++c) gate.InputCount += gate.InputLabels[c] != "1" ? 1 : 0;
  switch (family) {
    case NorOnly:  // a NOR of the complemented literals is their AND
      gate.Kind = KindNor;
      for (int c = 0; c < gateInputs; ++c)
        gate.InputLabels[c] = ComplementLiteral(gate.InputLabels[c]);
      break;
    case NandOnly:
      gate.Kind = KindNand;
      gate.OutputInverted = 1;
      break;
    case AndOrNot:
      gate.Kind = KindAnd;
      break;
  }
}

// Several products: input k ORs the products t with t mod G = k, the rest carry the
// neutral "0". Inputs with more than a literal get nested gates.
void FillOrLevel(StringGrid& table, Circuit& model, Element& gate, int level, int gateInputs,
                 GateFamily family) {
  const int terms = table.RowCount() - 1;
  const int columns = table.ColCount();
  std::vector<std::string> labels(gateInputs);
  for (int t = 0; t < terms; ++t) {
    std::string& label = labels[t % gateInputs];
    if (!label.empty()) label += '+';
    label += RowProduct(table, 0, columns, t);
  }
  gate.Kind = KindOr;
  if (family == NorOnly) {  // an inverted NOR is an OR
    gate.Kind = KindNor;
    gate.OutputInverted = 1;
  }
  for (int k = 0; k < gateInputs; ++k) {
    gate.InputLabels[k] = labels[k].empty() ? "0" : labels[k];
    // A NAND of inverted inputs is an OR.
    if (family == NandOnly) gate.InputInverted[k] = 1;
  }
  if (family == NandOnly) gate.Kind = KindNand;

  for (int k = 0; k < gateInputs; ++k) {
    std::string& label = gate.InputLabels[k];
    if (CountVariables(label) == 1) {
      if (family == NandOnly) {
        label = ComplementLiteral(label);
        gate.InputInverted[k] = 0;
      }
    } else if (label != "0") {
      gate.InputSource[k] = BuildGateNetwork(table, model, label, level + 1, gateInputs, family);
    }
  }
  gate.InputCount = 0;
  for (int k = 0; k < gateInputs; ++k) gate.InputCount += gate.InputLabels[k] != "0" ? 1 : 0;
}

}  // namespace

int RealizeMuxWithGates(StringGrid& table, Circuit& model, const std::string& text,
                        int addressInputs, int gateInputs, GateFamily family) {
  PrepareTermTable(table, text, addressInputs);
  Element mux = StartMuxElement(table, addressInputs, 0);
  for (int i = 0; i < mux.InputCount; ++i) {
    if (IsConstantOrLiteral(mux.InputLabels[i])) continue;
    mux.InputSource[i] = BuildGateNetwork(table, model, mux.InputLabels[i], 1, gateInputs, family);
  }
  return RecordElement(model, mux);
}

int BuildGateNetwork(StringGrid& table, Circuit& model, const std::string& sum, int level,
                     int gateInputs, GateFamily family) {
  if (gateInputs < 2 || gateInputs > kGateInputs) {
    throw std::invalid_argument("a gate has 2 to 16 inputs");
  }
  if (sum == "1") return 0;
  LoadTermTable(table, sum);
  SortColumnsByDontCares(table);
  DropEmptyTrailingColumns(table);

  Element gate;
  gate.Level = level;
  gate.SelectCount = 1;
  gate.InputCount = gateInputs;
  gate.Kind = KindAnd;
  if (table.RowCount() - 1 == 1) {
    FillAndLevel(table, gate, gateInputs, family);
  } else {
    FillOrLevel(table, model, gate, level, gateInputs, family);
  }
  return RecordElement(model, gate);
}

}  // namespace velkarn::engine
