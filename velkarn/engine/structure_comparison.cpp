/*
 * Lists the designs the structure comparison tries and turns each realization into a row that is
 * either realizable with its cost or refused with a notice. ComparedDesigns enumerates the sizes
 * of each structure, and CompareStructures calls Realize once per design in that order.
 * StructureSize, PairedDmuxSize and WithChosenDesign translate between a Design record and the
 * size the dialog shows or keeps.
 */
#include "velkarn/engine/structure_comparison.h"

#include <algorithm>

#include "velkarn/engine/realization.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

namespace {

// a address inputs give 2^a lines, e.g. 3 gives 8; zero or less means no size was chosen.
int SizeOf(int addressInputs) { return addressInputs > 0 ? 1 << addressInputs : 0; }

}  // namespace

int StructureSize(const Design& design) {
  switch (design.Structure) {
    case Multiplexer:
      return SizeOf(design.MuxAddressInputs);
    case Demultiplexer:
      return SizeOf(design.DmuxAddressInputs);
    case MultiplexerTree:
      return SizeOf(design.TreeAddressInputs);
    case MultiplexerAndDemultiplexer:
      return SizeOf(design.MdMuxAddressInputs);
  }
  return 0;
}

int PairedDmuxSize(const Design& design) {
  return design.Structure == MultiplexerAndDemultiplexer ? SizeOf(design.MdDmuxAddressInputs) : 0;
}

Design WithChosenDesign(Design kept, const Design& choice) {
  kept.Structure = choice.Structure;
  switch (choice.Structure) {
    case Multiplexer:
      kept.MuxAddressInputs = choice.MuxAddressInputs;
      kept.UseGates = choice.UseGates;
      if (choice.UseGates) kept.Gates = choice.Gates;
      break;
    case Demultiplexer:
      kept.DmuxAddressInputs = choice.DmuxAddressInputs;
      break;
    case MultiplexerTree:
      kept.TreeAddressInputs = choice.TreeAddressInputs;
      break;
    case MultiplexerAndDemultiplexer:
      kept.MdMuxAddressInputs = choice.MdMuxAddressInputs;
      kept.MdDmuxAddressInputs = choice.MdDmuxAddressInputs;
      break;
  }
  return kept;
}

std::vector<Design> ComparedDesigns(int variables) {
  // Sizes run from 1 up to the variable count capped at 4, so 6 variables give 1 to 4 and 0
  // variables still give size 1.
  const int largest = std::clamp(variables, 1, 4);
  std::vector<Design> designs;
  auto add = [&](StructureKind structure, auto setSize) {
    for (int a = 1; a <= largest; ++a) {
      Design design;
      design.Structure = structure;
      setSize(design, a);
      designs.push_back(design);
    }
  };
  add(Multiplexer, [](Design& d, int a) { d.MuxAddressInputs = a; });
  for (const GateFamily family : {NandOnly, NorOnly, AndOrNot}) {
    add(Multiplexer, [family](Design& d, int a) {
      d.MuxAddressInputs = a;
      d.UseGates = true;
      d.Gates = family;
    });
  }
  add(Demultiplexer, [](Design& d, int a) { d.DmuxAddressInputs = a; });
  add(MultiplexerTree, [](Design& d, int a) { d.TreeAddressInputs = a; });
  // Marks where the pairs begin, so that finding no pair can be detected.
  const std::size_t pairsStart = designs.size();
  for (int mux = 1; mux <= 4; ++mux) {
    // The demultiplexer takes the variables the multiplexer leaves, e.g. 5 variables give 1+4,
    // 2+3, 3+2 and 4+1, while 1 variable gives no pair.
    const int dmux = variables - mux;
    if (dmux < 1 || dmux > 4) continue;
    Design design;
    design.Structure = MultiplexerAndDemultiplexer;
    design.MdMuxAddressInputs = mux;
    design.MdDmuxAddressInputs = dmux;
    designs.push_back(design);
  }
  // CompareStructures refuses any pair whose multiplexer size is 0.
  if (designs.size() == pairsStart) {
    Design design;
    design.Structure = MultiplexerAndDemultiplexer;
    designs.push_back(design);
  }
  return designs;
}

StructureComparison CompareStructures(const Cover& cover) {
  StructureComparison comparison;
  if (IsConstant(cover)) {
    // Nothing to compare: the realization says why.
    comparison.Messages = Realize(cover, Design{}).messages;
    return comparison;
  }
  // Each design yields exactly one row, in the order ComparedDesigns returns them.
  for (const Design& choice : ComparedDesigns(CountVariables(cover))) {
    ComparisonRow row;
    row.Choice = choice;
    const Realization realization = Realize(cover, choice);
    if (choice.Structure == MultiplexerAndDemultiplexer && choice.MdMuxAddressInputs == 0) {
      row.Refusal = {kMdStructureImpossibleMessage, "Warning!", NoticeIcon::Warning};
    } else if (realization.outcome != RealizationOutcome::Realized) {
      // On failure the last message is the reason; with no message the Refusal stays
      // default-built.
      if (!realization.messages.empty()) row.Refusal = realization.messages.back();
    } else if (!realization.messages.empty()) {
      // Realized, but past the diagram's limits.
      row.Refusal = realization.messages.front();
    } else {
      row.Realizable = true;
      // Cost uses the structure of the design the realization reports back.
      row.Cost = CostOf(realization.circuit, CircuitKindOf(realization.design.Structure));
    }
    comparison.Rows.push_back(std::move(row));
  }
  return comparison;
}

}  // namespace velkarn::engine
