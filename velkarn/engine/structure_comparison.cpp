#include "velkarn/engine/structure_comparison.h"

#include <algorithm>

#include "velkarn/engine/design_realization.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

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
  const std::size_t pairsStart = designs.size();
  for (int mux = 1; mux <= 4; ++mux) {
    const int dmux = variables - mux;
    if (dmux < 1 || dmux > 4) continue;
    Design design;
    design.Structure = MultiplexerAndDemultiplexer;
    design.MdMuxAddressInputs = mux;
    design.MdDmuxAddressInputs = dmux;
    designs.push_back(design);
  }
  if (designs.size() == pairsStart) {
    Design design;
    design.Structure = MultiplexerAndDemultiplexer;
    designs.push_back(design);
  }
  return designs;
}

StructureComparison CompareStructures(const std::string& functionText) {
  StructureComparison comparison;
  StringGrid table;
  StringGrid fullTable;
  Circuit circuit;
  const ParsedSum parsed = ParseSumOfProducts(functionText);
  if (functionText.empty() || !parsed.Ok() || parsed.Variables == 0) {
    // Nothing to compare: the realization says why.
    Design design;
    comparison.Messages = RealizeDesign(functionText, design, circuit, table, fullTable).Messages;
    return comparison;
  }
  std::string limit;
  circuit.ReportLimit = [&limit](const std::string& message) {
    if (limit.empty()) limit = message;
  };
  const int variables = CountVariables(functionText);
  for (const Design& choice : ComparedDesigns(variables)) {
    ComparisonRow row;
    row.Choice = choice;
    limit.clear();
    Design design = choice;
    const RealizationResult result = RealizeDesign(functionText, design, circuit, table, fullTable);
    if (choice.Structure == MultiplexerAndDemultiplexer && choice.MdMuxAddressInputs == 0) {
      row.Refusal = {kMdStructureImpossibleMessage, "Warning!", NoticeIcon::Warning};
    } else if (result.Outcome != RealizationOutcome::Realized) {
      if (!result.Messages.empty()) row.Refusal = result.Messages.front();
    } else if (!limit.empty()) {
      row.Refusal = {limit, "Warning!", NoticeIcon::Warning};
    } else {
      row.Realizable = true;
      row.Cost = CostOf(circuit, CircuitKindOf(design.Structure));
    }
    comparison.Rows.push_back(std::move(row));
  }
  return comparison;
}

}  // namespace velkarn::engine
