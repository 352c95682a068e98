#pragma once

#include <iosfwd>

#include "velkarn/netlist/netlist.h"

namespace velkarn::netlist {

// The netlist flat in BLIF: .model circuit, .inputs, .outputs F, one .names table per
// cell output (its on-set), .end. The header's lines come first as comments.
void WriteBlif(std::ostream& out, const Netlist& netlist, const NetlistHeader& header);

}  // namespace velkarn::netlist
