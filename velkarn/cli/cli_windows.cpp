/*
 * Wires a display-less set of windows to one another, and keeps a separate exporter hook that
 * receives the whole windows set.
 */
#include "velkarn/cli/cli_windows.h"

#include <ostream>

namespace velkarn::cli {

CliWindows::CliWindows(std::ostream& err) : ui(err) {
  // The forms' pointers target this object's own members, so they are valid only as long as this
  // CliWindows lives.
  forms.ui = &ui;
  forms.clock = &clock;
  forms.document = &function;
  forms.diagramEngine = &form5;
  // A circuit past the diagram's limits is recorded in part, after a warning.
  form5.ReportLimit = [this](const std::string& message) {
    // The warning goes through the console UI built on `err`.
    ui.MessageBox(message, "Warning!", platform::Icon::Warning, platform::Buttons::Ok);
  };
}

namespace {
DiagramExporter g_exporter = nullptr;
}

void SetDiagramExporter(DiagramExporter exporter) { g_exporter = exporter; }

int ExportDiagram(CliWindows& windows, const ExportOptions& options, std::ostream& err) {
  if (g_exporter == nullptr) {
    err << "velkarn-cli: --export is written by velkarn-render, which was not started\n";
    return kRefused;
  }
  // The exporter is not given `err`; only the missing-exporter message above uses it.
  return g_exporter(windows, options);
}

}  // namespace velkarn::cli
