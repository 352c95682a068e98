#pragma once

#include <optional>
#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/design.h"

namespace velkarn::netlist {

enum class NetlistFormat { Verilog, Blif };

// The format a netlist file's extension asks for: .v or .blif (any case); none else.
std::optional<NetlistFormat> NetlistFormatOf(const std::string& path);

// The whole file of a realized circuit: its netlist over the variables the circuit reads
// and those `functionText` names, headed by the function, the structure's name and the
// program. Throws CircuitFault for a circuit that cannot be evaluated.
std::string NetlistFileText(const engine::Circuit& circuit, engine::StructureKind structure,
                            const std::string& functionText, const std::string& structureName,
                            const std::string& program, NetlistFormat format);

}  // namespace velkarn::netlist
