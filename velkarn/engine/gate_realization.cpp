/*
 * Builds gate networks into a Circuit. RealizeMuxWithGates starts a multiplexer and gives each
 * data input that is more than a constant or a literal its own network from BuildGateNetwork.
 * BuildGateNetwork loads a sum into a TermTable and makes one gate per call. FillAndLevel handles
 * a single product, and FillOrLevel handles several, recursing at level + 1 for each input that
 * needs more than a literal. Each gate is recorded only after its nested gates, so the Ids of
 * children precede their parent's.
 */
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
void FillAndLevel(const TermTable& table, Element& gate, int gateInputs, GateFamily family) {
  const int columns = table.Width();
  // A product wider than the gate cannot fit on one AND level, so it is rejected.
  if (columns > gateInputs)
    throw std::invalid_argument("a product has more literals than the gate has inputs");
  const Cube& product = table.rows.front();
  for (int c = 0; c < gateInputs; ++c) {
    const std::string literal = c < columns ? ColumnProductText(table, product, c, c + 1) : "1";
    // An empty literal text is written as "0".
    gate.InputLabels[c] = literal.empty() ? "0" : literal;
  }
  gate.InputCount = 0;
  // Only inputs carrying something other than the neutral "1" are counted.
  for (int c = 0; c < gateInputs; ++c) gate.InputCount += gate.InputLabels[c] != "1" ? 1 : 0;
  switch (family) {
    case NorOnly:  // a NOR of the complemented literals is their AND
      gate.Kind = KindNor;
      // Every input label is complemented, the padding "1" entries included.
      for (int c = 0; c < gateInputs; ++c)
        gate.InputLabels[c] = ComplementLiteral(gate.InputLabels[c]);
      break;
    case NandOnly:
      gate.Kind = KindNand;
      // A NAND with an inverted output acts as the AND.
      gate.OutputInverted = 1;
      break;
    case AndOrNot:
      gate.Kind = KindAnd;
      break;
  }
}

// Several products: input k ORs the products t with t mod G = k, the rest carry the
// neutral "0". Inputs with more than a literal get nested gates.
void FillOrLevel(const TermTable& table, Circuit& model, Element& gate, int level, int gateInputs,
                 GateFamily family) {
  std::vector<Cover> sums(gateInputs);
  for (std::size_t t = 0; t < table.rows.size(); ++t) {
    // Example: 5 products with G = 2 put products 0, 2 and 4 on input 0, and products 1 and 3 on
    // input 1.
    sums[t % gateInputs].products.push_back(table.rows[t]);
  }
  gate.Kind = KindOr;
  if (family == NorOnly) {  // an inverted NOR is an OR
    gate.Kind = KindNor;
    gate.OutputInverted = 1;
  }
  for (int k = 0; k < gateInputs; ++k) {
    gate.InputLabels[k] = ColumnSumText(table, sums[k], 0, table.Width());
    // A NAND of inverted inputs is an OR.
    if (family == NandOnly) gate.InputInverted[k] = 1;
  }
  if (family == NandOnly) gate.Kind = KindNand;

  for (int k = 0; k < gateInputs; ++k) {
    // A one-variable sum needs no nested gate. For NAND, the literal is complemented in place of
    // inverting the input.
    if (CountVariables(sums[k]) == 1) {
      if (family == NandOnly) {
        gate.InputLabels[k] = ComplementLiteral(gate.InputLabels[k]);
        gate.InputInverted[k] = 0;
      }
    } else if (!sums[k].products.empty()) {
      // The nested gate's Id becomes this input's source. Empty sums keep their label and get no
      // gate.
      gate.InputSource[k] = BuildGateNetwork(model, sums[k], level + 1, gateInputs, family);
    }
  }
  gate.InputCount = 0;
  // Only inputs not labelled "0" are counted.
  for (int k = 0; k < gateInputs; ++k) gate.InputCount += gate.InputLabels[k] != "0" ? 1 : 0;
}

}  // namespace

int RealizeMuxWithGates(Circuit& model, const Cover& cover, int addressInputs, int gateInputs,
                        GateFamily family) {
  const TermTable table = PrepareTermTable(cover, addressInputs);
  const std::vector<Cover> inputs = DataInputFunctions(table, addressInputs);
  Element mux = StartMuxElement(table, inputs, addressInputs, 0);
  for (int i = 0; i < mux.InputCount; ++i) {
    // Constants and single literals drive the multiplexer input directly.
    if (IsConstantOrLiteral(inputs[i])) continue;
    mux.InputSource[i] = BuildGateNetwork(model, inputs[i], 1, gateInputs, family);
  }
  return RecordElement(model, mux);
}

int BuildGateNetwork(Circuit& model, const Cover& sum, int level, int gateInputs,
                     GateFamily family) {
  // The range is checked before any table work.
  if (gateInputs < 2 || gateInputs > kGateInputs) {
    throw std::invalid_argument("a gate has 2 to 16 inputs");
  }
  // A single product with no literals is the constant 1, so no gate is recorded and 0 is returned.
  if (sum.products.size() == 1 && sum.products.front().Care() == 0) return 0;
  TermTable table = LoadTermTable(sum);
  SortColumnsByDontCares(table);
  DropEmptyTrailingColumns(table);

  Element gate;
  gate.Level = level;
  // Level and SelectCount are set here, and FillAndLevel or FillOrLevel overwrites Kind and
  // InputCount.
  gate.SelectCount = 1;
  gate.InputCount = gateInputs;
  gate.Kind = KindAnd;
  if (table.rows.size() == 1) {
    FillAndLevel(table, gate, gateInputs, family);
  } else {
    FillOrLevel(table, model, gate, level, gateInputs, family);
  }
  return RecordElement(model, gate);
}

}  // namespace velkarn::engine
