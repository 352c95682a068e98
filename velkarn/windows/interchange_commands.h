#pragma once

#include <optional>
#include <string>
#include <utility>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"

namespace platform {
class Ui;
}

namespace velkarn {

struct FunctionDocument;
class DesignDialog;
class MainWindow;

// The files that other logic tools read and write: a function imported from a Berkeley
// PLA file into the canonical entry, the minimized function exported as a PLA file, the
// realized circuit as a Verilog or BLIF netlist. Every file is written through the one
// atomic writer; what goes wrong is shown and changes nothing.
class InterchangeCommands {
 public:
  InterchangeCommands(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
                      DesignDialog& designDialog, const engine::Circuit& circuit);

  // Import PLA: the open dialog, the file read, an output chosen from a list when it has
  // several; then, after the new project's questions, the canonical entry opens with the
  // function's terms, ready to minimize.
  void ImportPla();
  void ExportFunctionPla();
  void ExportCircuitVerilog();
  void ExportCircuitBlif();

  // The function and the cover that Export function as PLA writes: the minimized text's
  // products over the variables x0 .. x(n-1) it names; none while there is no minimized
  // function text.
  static std::optional<std::pair<engine::Function, engine::Cover>> MinimizedFunction(
      const FunctionDocument& document);

 private:
  std::optional<engine::Function> ReadPlaFunction(const std::string& path);
  void ExportNetlist(bool blif);
  // The save dialog of an export; the chosen path, or nothing when cancelled.
  std::optional<std::string> ChooseExportFile(const std::string& title, const std::string& filter,
                                              const std::string& extension);
  void Save(const std::string& path, const std::string& content);

  platform::Ui& ui_;
  FunctionDocument& document_;
  MainWindow& mainWindow_;
  DesignDialog& designDialog_;
  const engine::Circuit& circuit_;  // the realized circuit, as the diagram draws it
};

}  // namespace velkarn
