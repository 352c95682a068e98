/*
 * Chooses a netlist format from a file's extension and renders a realized circuit as that file's
 * whole text. NetlistFileText parses the function text for its variables, builds the netlist, and
 * hands it with a header to the BLIF or Verilog writer, collecting the output in a string.
 */
#include "velkarn/netlist/netlist_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/netlist/blif_writer.h"
#include "velkarn/netlist/verilog_writer.h"

namespace velkarn::netlist {

std::optional<NetlistFormat> NetlistFormatOf(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The path must be longer than the ending, so a bare ".v" has no format. Comparing the lowered
  // copy accepts ".V" or ".BLIF".
  auto endsWith = [&](const std::string& end) {
    return lower.size() > end.size() &&
           lower.compare(lower.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith(".v")) return NetlistFormat::Verilog;
  if (endsWith(".blif")) return NetlistFormat::Blif;
  return std::nullopt;
}

std::string NetlistFileText(const engine::Circuit& circuit, engine::StructureKind structure,
                            const std::string& functionText, const std::string& structureName,
                            const std::string& program, NetlistFormat format) {
  // A function text that does not parse contributes no variables, and the inputs are then only
  // those the circuit reads.
  const engine::ParsedSum function = engine::ParseSumOfProducts(functionText);
  const Netlist netlist = BuildNetlist(circuit, engine::CircuitKindOf(structure),
                                       function.Ok() ? function.Variables : 0);
  const NetlistHeader header{functionText, structureName, program};
  std::ostringstream content;
  // Any format other than Blif is written as Verilog.
  if (format == NetlistFormat::Blif) {
    WriteBlif(content, netlist, header);
  } else {
    WriteVerilog(content, netlist, header);
  }
  return content.str();
}

}  // namespace velkarn::netlist
