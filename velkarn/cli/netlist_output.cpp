#include "velkarn/cli/netlist_output.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/netlist/blif_writer.h"
#include "velkarn/netlist/verilog_writer.h"

namespace velkarn::cli {

std::optional<NetlistFormat> NetlistFormatOf(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto endsWith = [&](const std::string& end) {
    return lower.size() > end.size() &&
           lower.compare(lower.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith(".v")) return NetlistFormat::Verilog;
  if (endsWith(".blif")) return NetlistFormat::Blif;
  return std::nullopt;
}

int SaveNetlist(const std::string& path, bool overwrite, const Realization& realization,
                std::ostream& err) {
  const std::string& text = realization.function.FunctionText;
  const ParsedSum function = ParseSumOfProducts(text);
  std::ostringstream content;
  try {
    const netlist::Netlist netlist =
        netlist::BuildNetlist(realization.diagram, CircuitKindOf(realization.design.Structure),
                              function.Ok() ? function.Variables : 0);
    const netlist::NetlistHeader header{text, realization.structureName, "velkarn-cli " VR_VERSION};
    if (NetlistFormatOf(path) == NetlistFormat::Blif) {
      netlist::WriteBlif(content, netlist, header);
    } else {
      netlist::WriteVerilog(content, netlist, header);
    }
  } catch (const CircuitFault& fault) {
    PrintNotice(err, {std::string("The circuit cannot be written: ") + fault.what() + ".",
                      "Warning", NoticeIcon::Error});
    return kRefused;
  }
  return SaveText(path, overwrite, content.str(), err);
}

}  // namespace velkarn::cli
