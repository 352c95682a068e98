/*
 * Checks a function text and realizes it in the structure a design chooses, returning the outcome,
 * the structure's name and any notice. RealizeDesign refuses a text that reads as no sum of
 * products or fixes no variable, then hands it to RealizeStructure, which lowers sizes where
 * needed, checks that the structure can take the function and calls the matching realizer. A
 * refusal thrown by a realizer becomes a result after the circuit's records are cleared.
 */
#include "velkarn/engine/design_realization.h"

#include <algorithm>

#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/gate_realization.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/mux_realization.h"
#include "velkarn/engine/realization.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

// A size larger than the function's variables is lowered.
void Lower(int& addressInputs, int variables) {
  addressInputs = std::min(addressInputs, variables);
}

RealizationResult Refusal(RealizationOutcome outcome, std::string text, const char* caption,
                          NoticeIcon icon) {
  // Refusals carry an empty structure name and exactly one notice.
  return {outcome, "", {{std::move(text), caption, icon}}};
}

RealizationResult Refused(Notice notice) {
  return {RealizationOutcome::Refused, "", {std::move(notice)}};
}

RealizationResult TooFewAddressInputs(std::string text = kTooFewAddressInputsMessage) {
  return Refusal(RealizationOutcome::Refused, std::move(text), "Warning!", NoticeIcon::Warning);
}

RealizationResult Realized(const char* structureName) {
  return {RealizationOutcome::Realized, structureName, {}};
}

RealizationResult RealizeStructure(const std::string& text, Design& design, Circuit& circuit,
                                   StringGrid& table, StringGrid& fullTable) {
  const int variables = CountVariables(text);
  switch (design.Structure) {
    case Multiplexer:
      circuit.ClearElements();
      // Lowering writes back into the design, so a size of 6 for a 4-variable function is stored
      // as 4.
      Lower(design.MuxAddressInputs, variables);
      if (design.UseGates) {
        RealizeMuxWithGates(table, circuit, text, design.MuxAddressInputs, kGateInputs,
                            design.Gates);
        return Realized(StructureNameOf(design));
      }
      if (!SingleMuxSuffices(table, text, design.MuxAddressInputs)) return TooFewAddressInputs();
      circuit.ClearElements();
      RealizeMuxTree(table, circuit, text, design.MuxAddressInputs, 0);
      return Realized(StructureNameOf(design));
    case Demultiplexer:
      // The check comes before lowering: with 3 variables, size 2 is refused while size 5 passes
      // and is lowered to 3.
      if (design.DmuxAddressInputs < variables) return TooFewAddressInputs();
      Lower(design.DmuxAddressInputs, variables);
      RealizeDemultiplexer(table, circuit, text, design.DmuxAddressInputs);
      return Realized(StructureNameOf(design));
    case MultiplexerTree:
      Lower(design.TreeAddressInputs, variables);
      circuit.ClearElements();
      RealizeMuxTree(table, circuit, text, design.TreeAddressInputs, 0);
      return Realized(StructureNameOf(design));
    case MultiplexerAndDemultiplexer:
      // The dialog lets OK through with one size chosen, and a project file can carry
      // any pair: the table has exactly one column per variable to share.
      if (!MdSizesFit(design.MdMuxAddressInputs, design.MdDmuxAddressInputs, variables))
        return Refused(MdSizesNotice(variables));
      circuit.ClearOutputGroups();
      RealizeMuxAndDmux(table, fullTable, circuit, text, design.MdMuxAddressInputs,
                        design.MdDmuxAddressInputs);
      return Realized(StructureNameOf(design));
  }
  // Reached only for a Structure value outside the four enumerators, which falls back to the same
  // refusal.
  return TooFewAddressInputs();
}

}  // namespace

RealizationResult RealizeDesign(const std::string& text, Design& design, Circuit& circuit,
                                StringGrid& termTable, StringGrid& fullTable) {
  // The text may come from a project file: whatever it holds must not reach the term
  // table unless it is a sum of products of at least one variable.
  const engine::CoverReading reading = engine::ReadCoverToRealize(text);
  // The outcome and messages of the refusal come from the reading itself.
  if (!reading.cover) return {reading.refusal, "", reading.messages};
  unsigned variables = 0;
  // ORing the care masks gives every variable any product fixes; it stays 0 when no product has a
  // literal, and when there are no products at all.
  for (const Cube& product : reading.cover->products) variables |= product.Care();
  if (variables == 0) {
    return Refusal(RealizationOutcome::ConstantFunction, kConstantFunctionMessage, "Information",
                   NoticeIcon::Information);
  }
  try {
    return RealizeStructure(text, design, circuit, termTable, fullTable);
  } catch (const RealizationRefused& refused) {
    // Both kinds of record are cleared so that a refusal leaves the model empty whatever the
    // realizer had recorded; a size already lowered in the design stays lowered.
    circuit.ClearElements();
    circuit.ClearOutputGroups();
    return TooFewAddressInputs(refused.what());
  }
}

}  // namespace velkarn::engine
