#pragma once

#include "platform/ports/canvas.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/engine/circuit.h"

namespace velkarn::diagram {

// The demultiplexer with its constant-one source on the data input. The variant of the
// Multiplexer-and-Demultiplexer structure differs in three small offsets.
struct DemultiplexerSymbol {
  int selectCount = 0;
  int outputCount = 0;
  const std::array<std::string, 4>* selectLabels = nullptr;
  bool multiplexerAndDemultiplexer = false;
};
void DrawDemultiplexer(platform::Canvas& canvas, int z, int x, int y,
                       const DemultiplexerSymbol& symbol);

// The NAND (or, for one used output, the bare wire) that combines the used outputs of
// the Demultiplexer structure, with its inverter or "F" label.
void DrawDemultiplexerOutputGate(platform::Canvas& canvas, int z, int x, int y,
                                 const engine::OutputDemultiplexer& dmux);

// The multiplexer of the Multiplexer-and-Demultiplexer structure: inputs on top.
void DrawMdMultiplexer(platform::Canvas& canvas, int z, int x, int y,
                       const engine::Circuit& circuit);

// The output group that drives a multiplexer input of that structure, or null for an
// input driven by its label; and the net on the input.
const engine::OutputGroup* GroupOf(const engine::Circuit& circuit, int input);
engine::Net MdInputNet(const engine::Circuit& circuit, int input);

// The downward gate of output group `groupNumber` (1-based) in column e, from the base
// point (xb, yb); adds a junction per used output to `junctions` (drawn when every wire
// is). Returns where its output line ends.
Point DrawOutputGroupGate(platform::Canvas& canvas, const engine::Circuit& circuit, int z, int xb,
                          int yb, int e, int groupNumber, int outputCount,
                          std::vector<Point>& junctions);

// The dots where a wire branches off a horizontal line: at each junction but the
// rightmost of its line (x = 0 marks none).
void DrawJunctions(platform::Canvas& canvas, const std::vector<Point>& junctions);

// Used outputs among the first `count` entries.
int CountUsed(const std::array<std::uint8_t, 16>& used, int count);

}  // namespace velkarn::diagram
