#pragma once

#include <map>
#include <string>
#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_simulator.h"

namespace velkarn::engine {

// One element of a realized circuit as hardware: a multiplexer, a demultiplexer, a
// gate or an inverter.
enum class PartKind { Multiplexer, Demultiplexer, And, Or, Nand, Nor, Inverter };

struct CircuitPart {
  PartKind Kind = PartKind::Inverter;
  int Size = 1;          // multiplexer: data inputs; demultiplexer: outputs; gate: inputs
  unsigned Selects = 0;  // bit k: xk is on a select input
  bool operator==(const CircuitPart&) const = default;
};

// What a realized circuit costs, counted from its records as the diagram draws them:
// a gate's inverted output and a group or demultiplexer output that is inverted are
// inverters, a demultiplexer's used outputs meet in a NAND (its outputs are active
// low), and a complemented variable is made once by an inverter however many inputs
// take it. An inverted gate input moves to its source's output (two cancel), as in
// the drawing.
struct CircuitCost {
  std::vector<CircuitPart> Parts;
  std::map<int, int> Multiplexers;    // data inputs -> count
  std::map<int, int> Demultiplexers;  // outputs -> count
  std::map<std::string, int> Gates;   // "NAND2" -> count
  int Inverters = 0;
  // Every input of every part: data and select inputs, gate inputs, one per inverter.
  int ElementInputs = 0;
  // Parts on the longest path from a variable to the output.
  int Depth = 0;
  int Packages = 0;  // integrated circuits of the standard package table
};

// "NAND2", "OR3" ...
std::string GateName(PartKind kind, int inputs);

// The cost of the circuit recorded in `model`. Throws CircuitFault for records that
// cannot form a circuit.
CircuitCost CostOf(const Circuit& model, CircuitKind kind);

}  // namespace velkarn::engine
