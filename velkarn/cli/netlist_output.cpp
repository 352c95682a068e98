/*
 * Builds the netlist text of a realized circuit and saves it, turning a circuit fault raised while
 * building the text into a refusal on err.
 */
#include "velkarn/cli/netlist_output.h"

#include <ostream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/engine/circuit_simulator.h"

namespace velkarn::cli {

int SaveNetlist(const std::string& path, bool overwrite, const Realization& realization,
                std::ostream& err) {
  std::string content;
  try {
    // The format comes from the path's extension and falls back to Verilog when the extension
    // names none.
    content = netlist::NetlistFileText(
        realization.diagram.Circuit, realization.design.Structure,
        realization.function.FunctionText, realization.structureName, "velkarn-cli " VR_VERSION,
        NetlistFormatOf(path).value_or(netlist::NetlistFormat::Verilog));
  } catch (const engine::CircuitFault& fault) {
    // When the text cannot be built, nothing is handed to SaveText, so no file is written.
    PrintNotice(err, {std::string("The circuit cannot be written: ") + fault.what() + ".",
                      "Warning", engine::NoticeIcon::Error});
    return kRefused;
  }
  return SaveText(path, overwrite, content, err);
}

}  // namespace velkarn::cli
