#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_simulator.h"

namespace velkarn::netlist {

// The element kinds a netlist instantiates, each a module of its own in Verilog.
enum class CellKind { Multiplexer, Demultiplexer, And, Or, Nand, Nor, Inverter };

// One element of the circuit with the nets on its pins. A net is named for what drives
// it, as the diagram's wires are (NetName); "0" and "1" are the constants.
//   e3: a multiplexer of 4 data inputs, data {"x0", "1", "e1_out", "x2_n"}, select
//   {"x3", "x1"} (the most significant first), outputs {"e3_out"}.
struct Cell {
  CellKind kind = CellKind::Inverter;
  std::string name;                     // the instance: "e3", "dmux", "group2", "inv_x3"
  std::vector<std::string> data;        // data inputs; a gate's or an inverter's inputs
  std::vector<std::string> select;      // select inputs, the most significant first
  bool enable = false;                  // a demultiplexer's enable, tied to 1
  std::vector<std::string> outputs;     // a demultiplexer's are active low
  std::vector<engine::Net> outputNets;  // the simulator's net of each output; None for an
                                        // inverter's output that is not one of its wires

  // The module: "mux4", "dmux8", "nand3", "inv".
  std::string ModuleName() const;
};

// The circuit flat: its inputs (the variables, x9 first), its cells in an order where
// every net is driven before it is read, and the net that drives the output F.
struct Netlist {
  std::vector<std::string> inputs;
  std::vector<Cell> cells;
  std::string output;  // the net F takes
};

// What a file's comment header says of the circuit.
struct NetlistHeader {
  std::string function;   // "x3~x1+x0"
  std::string structure;  // "Multiplexer"
  std::string program;    // "velkarn 1.0.0"
};

// The name of a wire of the circuit, as the simulator knows it: "x3", "x3_n" (~x3),
// "e5_out" (element 5's output), "e5_gate" (before its output inverter), "dmux_y2_n"
// (the demultiplexer's output 2, active low), "group1_gate", "group1_out"; "0" and "1".
std::string NetName(engine::Net net);

// The netlist of the recorded circuit; its inputs are the variables it reads and those
// of `functionVariables` (bit k: xk). Throws CircuitFault for a circuit that cannot be
// evaluated, as the simulator does.
Netlist BuildNetlist(const engine::Circuit& circuit, engine::CircuitKind kind,
                     unsigned functionVariables = 0);

// The comment lines of a header, without their comment mark.
std::vector<std::string> HeaderLines(const NetlistHeader& header);

}  // namespace velkarn::netlist
