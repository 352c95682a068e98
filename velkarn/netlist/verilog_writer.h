#pragma once

#include <iosfwd>

#include "velkarn/netlist/netlist.h"

namespace velkarn::netlist {

// Structural Verilog: one module per element kind the netlist uses (mux4, dmux8, nand3,
// inv ...) written with plain assigns, then the top module "circuit" with the variables
// and F as its ports and an instance per cell, its wires named as the simulator names
// the nets. The header's lines come first as comments.
void WriteVerilog(std::ostream& out, const Netlist& netlist, const NetlistHeader& header);

}  // namespace velkarn::netlist
