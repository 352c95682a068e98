/*
 * Reads and writes the files that other logic tools use. It can import one output of a PLA file
 * into the document as a decimal function, export the minimized function text as a PLA file, and
 * export the realized circuit as a Verilog or BLIF netlist. Every failure is shown as a notice and
 * the command returns without changing the document. Such failures are a file that cannot be
 * opened or parsed, a missing or unparsable function text, a circuit fault, or a failed save. Each
 * export follows the same path: a save dialog, then the whole text built in memory, then one call
 * to Save, which reports success in the status bar.
 */
#include "velkarn/windows/interchange_commands.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/files/file_writer.h"
#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/document/function_document.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/files/function_file.h"
#include "velkarn/files/pla_file.h"
#include "velkarn/netlist/netlist_file.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::Translate;

InterchangeCommands::InterchangeCommands(platform::Ui& ui, FunctionDocument& document,
                                         MainWindow& mainWindow, DesignDialog& designDialog,
                                         const engine::Circuit& circuit)
    : ui_(ui),
      document_(document),
      mainWindow_(mainWindow),
      designDialog_(designDialog),
      circuit_(circuit) {}

// Returns one function from the PLA file, or nothing after a notice or a cancelled choice. ReadPla
// yields either a PlaFile or a PlaError. A file with several outputs asks the user to pick one by
// its name in outputNames. For example, a file with three outputs where the third name is picked
// returns functions[2].
std::optional<engine::Function> InterchangeCommands::ReadPlaFunction(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string reason =
        Translate("velkarn::InterchangeCommands", "The file cannot be opened.");
    ShowNotice(ui_, PlaRefusal(path, reason));
    return std::nullopt;
  }
  auto read = ReadPla(in);
  // The parser's message is translated through the callback in the "velkarn::Notice" context
  // before it is shown.
  if (const PlaError* error = std::get_if<PlaError>(&read)) {
    ShowNotice(ui_, PlaRefusal(path, error->Message([](const char* text) {
                 return Translate("velkarn::Notice", text);
               })));
    return std::nullopt;
  }
  PlaFile& file = std::get<PlaFile>(read);
  // A single-output file is imported without asking.
  if (file.functions.size() == 1) return std::move(file.functions.front());
  const int outputs = static_cast<int>(file.functions.size());
  const std::optional<std::size_t> chosen = ui_.ChooseFromList(
      Translate("velkarn::InterchangeCommands", "Import PLA"),
      Translate("velkarn::InterchangeCommands",
                "The file has %n outputs. Choose the one to import:", nullptr, outputs),
      file.outputNames);
  // A cancelled list and an index at or past the number of functions both give nothing.
  if (!chosen || *chosen >= file.functions.size()) return std::nullopt;
  return std::move(file.functions[*chosen]);
}

// The open dialog comes first, and a cancelled dialog does nothing.
void InterchangeCommands::ImportPla() {
  platform::FileDialogOptions options;
  options.title = Translate("velkarn::InterchangeCommands", "Import PLA");
  options.filter = Translate("velkarn::InterchangeCommands", "PLA files (*.pla);;All files (*)");
  options.defaultExt = "pla";
  const std::optional<std::string> path = ui_.OpenDialog(options);
  if (!path) return;
  // The file is read, and its output chosen, before the project is given up.
  const std::optional<engine::Function> function = ReadPlaFunction(*path);
  // StartNewProject returns false when its question or save dialog was cancelled. The function
  // that was already read is then dropped, and the current project stays as it was.
  if (!function || !mainWindow_.StartNewProject()) return;
  FunctionDocument& f = document_;
  // A PLA function always goes in as decimal terms, whatever representation the previous project
  // used.
  f.Representation = RepDecimal;
  PutPlaFunction(*function, f);
  // The canonical entry opens on the function that PutPlaFunction just filled in.
  mainWindow_.OpenCanonicalEntry();
}

// Gives nothing for an empty text or one that does not parse. Otherwise the cover is the parsed
// products. For a non-literal representation the function comes from FunctionOf. For a literal
// text the function is rebuilt from the cover itself, by evaluating it at every term.
std::optional<std::pair<engine::Function, engine::Cover>> InterchangeCommands::MinimizedFunction(
    const FunctionDocument& document) {
  const engine::ParsedSum parsed = engine::ParseSumOfProducts(document.FunctionText);
  if (document.FunctionText.empty() || !parsed.Ok()) return std::nullopt;
  engine::Cover cover{parsed.Products};
  if (document.Representation != RepLiteral) return std::pair{FunctionOf(document), cover};
  // A literal function names its variables itself: the cover's own terms, over the
  // variables up to the highest named one, are the Ones.
  engine::Function function;
  while (function.width < 10 && (parsed.Variables >> function.width) != 0) ++function.width;
  // The loop above makes the width one past the highest bit set in Variables, capped at 10. For
  // example, x0 and x3 give the mask 9, and shifting it until it reaches 0 stops at width 4. A
  // text that names no variable, where Variables is 0, still gets width 1.
  function.width = std::max(function.width, 1);
  // Each term number is evaluated as an input assignment, and the terms where the sum is true
  // become the Ones, in ascending order.
  for (int term = 0; term < function.TermCount(); ++term) {
    if (engine::EvaluateSum(parsed.Products, static_cast<unsigned>(term)))
      function.ones.push_back(term);
  }
  return std::pair{function, cover};
}

std::optional<std::string> InterchangeCommands::ChooseExportFile(const std::string& title,
                                                                 const std::string& filter,
                                                                 const std::string& extension) {
  platform::FileDialogOptions options;
  options.title = title;
  options.filter = filter;
  options.defaultExt = extension;
  return ui_.SaveDialog(options);
}

// A failed save shows the writer's failure as a notice and leaves the status bar alone. Only
// success shows "File saved!", which the status timer later clears.
void InterchangeCommands::Save(const std::string& path, const std::string& content) {
  if (const platform::files::SaveResult saved = platform::files::SaveToFile(path, content);
      !saved) {
    ShowNotice(ui_, SaveFailedNotice(saved.failure));
    return;
  }
  mainWindow_.ShowStatus(Translate("velkarn::InterchangeCommands", "File saved!"));
}

// The function is checked before the save dialog opens, so the user is not asked for a path when
// there is nothing to write.
void InterchangeCommands::ExportFunctionPla() {
  const auto minimized = MinimizedFunction(document_);
  if (!minimized) {
    ShowNotice(
        ui_,
        {Translate("velkarn::InterchangeCommands", "There is no minimized function to export."),
         Translate("velkarn::InterchangeCommands", "Warning"), engine::NoticeIcon::Warning});
    return;
  }
  const std::optional<std::string> path =
      ChooseExportFile(Translate("velkarn::InterchangeCommands", "Export function as PLA"),
                       Translate("velkarn::InterchangeCommands", "PLA files (*.pla)"), "pla");
  if (!path) return;
  std::ostringstream content;
  // The PLA text goes into a string stream first and reaches the file through a single Save call.
  WritePla(content, minimized->first, minimized->second);
  Save(*path, content.str());
}

// The blif flag picks both the dialog texts and the netlist format. Verilog uses the extension
// "v".
void InterchangeCommands::ExportNetlist(bool blif) {
  const std::optional<std::string> path =
      blif
          ? ChooseExportFile(Translate("velkarn::InterchangeCommands", "Export circuit as BLIF"),
                             Translate("velkarn::InterchangeCommands", "BLIF files (*.blif)"),
                             "blif")
          : ChooseExportFile(Translate("velkarn::InterchangeCommands", "Export circuit as Verilog"),
                             Translate("velkarn::InterchangeCommands", "Verilog files (*.v)"), "v");
  if (!path) return;
  std::string content;
  // Only an engine::CircuitFault is caught here. Its what() text fills %1 of an error notice, and
  // nothing is saved.
  try {
    // The netlist is built from the realized circuit, the structure chosen in the design dialog,
    // the function text, and the structure's name. A generator string carrying the program version
    // is passed as well.
    content = netlist::NetlistFileText(
        circuit_, designDialog_.ChosenDesign.Structure, document_.FunctionText,
        mainWindow_.StructureName, "velkarn " VR_VERSION,
        blif ? netlist::NetlistFormat::Blif : netlist::NetlistFormat::Verilog);
  } catch (const engine::CircuitFault& fault) {
    ShowNotice(ui_,
               {platform::Arg(
                    Translate("velkarn::InterchangeCommands", "The circuit cannot be written: %1."),
                    fault.what()),
                Translate("velkarn::InterchangeCommands", "Warning"), engine::NoticeIcon::Error});
    return;
  }
  Save(*path, content);
}

void InterchangeCommands::ExportCircuitVerilog() { ExportNetlist(false); }
void InterchangeCommands::ExportCircuitBlif() { ExportNetlist(true); }

}  // namespace velkarn
