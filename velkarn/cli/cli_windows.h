#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/engine/design_realization.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/forms.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::cli {

// The design, the circuit and the main window's texts that a realization's output and
// its diagram export read, without a display.
struct CliWindows {
  explicit CliWindows(std::ostream& err);

  platform::console::ConsoleUi ui;
  platform::SystemClock clock;
  Forms forms;
  FunctionDocument function;
  MainWindow form1{forms};
  DesignDialog form2{forms};
  DiagramEngine form5;
  StringGrid termTable, fullTermTable;  // the realization's term tables
};

// How a diagram is exported: the file (its extension picks the format), the grid unit,
// and the diagram alone or the project page with its heading.
struct ExportOptions {
  std::string path;
  int zoom = 17;
  bool page = false;
  std::optional<unsigned> simulatedInputs;  // the diagram coloured for this combination
};

// Exports the realized diagram of the windows; 0, or 2 after the message. Exporting
// draws text and rasters, which only velkarn-render can: it installs the exporter,
// velkarn-cli hands every --export over to it.
using DiagramExporter = int (*)(CliWindows& windows, const ExportOptions& options);
void SetDiagramExporter(DiagramExporter exporter);
int ExportDiagram(CliWindows& windows, const ExportOptions& options, std::ostream& err);

// The exit status of a refusal (the message is on standard error).
inline constexpr int kRefused = 2;

}  // namespace velkarn::cli
