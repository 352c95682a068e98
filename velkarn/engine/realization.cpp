/*
 * Turns a function text or a cover into a circuit recorded for the design's structure.
 * ReadCoverToRealize parses the text into a CoverReading. Realize first turns constants away, then
 * points the circuit's ReportLimit at its message list and removes products that name a variable
 * both ways. It hands the rest to RealizeStructure, which lowers oversized address counts in the
 * realization's own copy of the design. A refusal, whether returned or thrown as
 * RealizationRefused, becomes a notice with outcome Refused; otherwise the outcome is Realized and
 * the structure's name is set.
 */
#include "velkarn/engine/realization.h"

#include <algorithm>

#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/gate_realization.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/mux_realization.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

namespace {

// A size larger than the function's variables is lowered.
void Lower(int& addressInputs, int variables) {
  // A size of 4 for a 3-variable cover becomes 3, written back into the design copy that the
  // Realization keeps.
  addressInputs = std::min(addressInputs, variables);
}

Notice TooFewAddressInputs(std::string text = kTooFewAddressInputsMessage) {
  return {std::move(text), "Warning!", NoticeIcon::Warning};
}

// Records the circuit of a cover of at least one variable in the design's structure;
// returns the refusal when the design does not fit it.
std::optional<Notice> RealizeStructure(const Cover& cover, Design& design, Circuit& circuit) {
  const int variables = CountVariables(cover);
  switch (design.Structure) {
    case Multiplexer:
      circuit.ClearElements();
      Lower(design.MuxAddressInputs, variables);
      // With gates, the gate realization builds the multiplexer and no check is made that one
      // multiplexer suffices.
      if (design.UseGates) {
        RealizeMuxWithGates(circuit, cover, design.MuxAddressInputs, kGateInputs, design.Gates);
        return std::nullopt;
      }
      // Without gates, one multiplexer must carry every data input as a constant or literal;
      // otherwise the design is refused rather than grown into a tree.
      if (!SingleMuxSuffices(cover, design.MuxAddressInputs)) return TooFewAddressInputs();
      circuit.ClearElements();
      RealizeMuxTree(circuit, cover, design.MuxAddressInputs, 0);
      return std::nullopt;
    case Demultiplexer:
      // The check comes before lowering: fewer address inputs than variables is refused, and
      // lowering only trims a larger size, e.g. 4 down to 3.
      if (design.DmuxAddressInputs < variables) return TooFewAddressInputs();
      Lower(design.DmuxAddressInputs, variables);
      RealizeDemultiplexer(circuit, cover, design.DmuxAddressInputs);
      return std::nullopt;
    case MultiplexerTree:
      // Any size is accepted here, because the tree adds sub-multiplexers wherever one level is
      // not enough.
      Lower(design.TreeAddressInputs, variables);
      circuit.ClearElements();
      RealizeMuxTree(circuit, cover, design.TreeAddressInputs, 0);
      return std::nullopt;
    case MultiplexerAndDemultiplexer:
      // The dialog lets OK through with one size chosen, and a project file can carry
      // any pair: the table has exactly one column per variable to share.
      if (!MdSizesFit(design.MdMuxAddressInputs, design.MdDmuxAddressInputs, variables))
        return MdSizesNotice(variables);
      circuit.ClearOutputGroups();
      RealizeMuxAndDmux(circuit, cover, design.MdMuxAddressInputs, design.MdDmuxAddressInputs);
      return std::nullopt;
  }
  // Reached only for a Structure value outside the four cases.
  return TooFewAddressInputs();
}

// The cover without the products that name a variable both ways, which are never 1.
Cover WithoutEmptyProducts(const Cover& cover) {
  Cover kept;
  for (const Cube& product : cover.products) {
    // PosMask 0b1 with NegMask 0b1 names x0 both ways, so the AND is nonzero and the product is
    // dropped.
    if ((product.PosMask & product.NegMask) == 0) kept.products.push_back(product);
  }
  return kept;
}

}  // namespace

bool IsConstant(const Cover& cover) {
  bool anyProduct = false;
  for (const Cube& product : cover.products) {
    // Such products are skipped, so a cover made only of them counts as the constant 0.
    if ((product.PosMask & product.NegMask) != 0) continue;
    // A product without literals makes the whole sum 1, whatever the other products are.
    if (product.Care() == 0) return true;
    anyProduct = true;
  }
  return !anyProduct;
}

Realization Realize(const Cover& cover, const Design& design) {
  Realization realization;
  realization.design = design;
  if (IsConstant(cover)) {
    realization.outcome = RealizationOutcome::ConstantFunction;
    realization.messages.push_back(
        {kConstantFunctionMessage, "Information", NoticeIcon::Information});
    return realization;
  }
  Circuit& circuit = realization.circuit;
  // The callback refers to this local realization, so it is cleared before the realization is
  // returned.
  circuit.ReportLimit = [&realization](const std::string& message) {
    realization.messages.push_back({message, "Warning!", NoticeIcon::Warning});
  };
  std::optional<Notice> refusal;
  try {
    refusal = RealizeStructure(WithoutEmptyProducts(cover), realization.design, circuit);
  } catch (const RealizationRefused& refused) {
    // Clearing both lists leaves a refused circuit empty whichever structure was partly recorded,
    // and the exception's text replaces the default warning.
    circuit.ClearElements();
    circuit.ClearOutputGroups();
    refusal = TooFewAddressInputs(refused.what());
  }
  circuit.ReportLimit = nullptr;
  if (refusal) {
    realization.outcome = RealizationOutcome::Refused;
    realization.messages.push_back(std::move(*refusal));
  } else {
    realization.outcome = RealizationOutcome::Realized;
    // The name comes from the lowered design copy, not the caller's.
    realization.structureName = StructureNameOf(realization.design);
  }
  return realization;
}

CoverReading ReadCoverToRealize(const std::string& text) {
  if (text.empty()) {
    return {std::nullopt,
            RealizationOutcome::NoFunction,
            {{kNoTermsMessage, "Information", NoticeIcon::Warning}}};
  }
  ParsedSum parsed = ParseSumOfProducts(text);
  if (!parsed.Ok()) {
    return {std::nullopt, RealizationOutcome::Refused, {CorruptFunctionNotice(parsed)}};
  }
  // With a cover present, `refusal` is not read: the Realize overload that takes a reading checks
  // `cover` first.
  return {Cover{std::move(parsed.Products)}, RealizationOutcome::Refused, {}};
}

Realization Realize(const CoverReading& reading, const Design& design) {
  if (reading.cover) return Realize(*reading.cover, design);
  Realization refused;
  // Keeps the reading's own outcome: NoFunction for an empty text, Refused for a parse failure.
  refused.outcome = reading.refusal;
  refused.design = design;
  refused.messages = reading.messages;
  return refused;
}

}  // namespace velkarn::engine
