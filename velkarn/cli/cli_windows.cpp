#include "velkarn/cli/cli_windows.h"

#include <ostream>

namespace velkarn::cli {

platform::Answer CliUi::MessageBox(const std::string& text, const std::string& caption,
                                   platform::Icon icon, platform::Buttons buttons) {
  if (replaceFiles && buttons == platform::Buttons::OkCancel) return platform::Answer::Ok;
  return ConsoleUi::MessageBox(text, caption, icon, buttons);
}

std::optional<std::string> CliUi::NextPath() {
  if (paths.empty()) return std::nullopt;
  std::string path = paths.front();
  paths.pop_front();
  return path;
}

std::optional<std::string> CliUi::OpenDialog(const platform::FileDialogOptions&) {
  return NextPath();
}

std::optional<std::string> CliUi::SaveDialog(const platform::FileDialogOptions&) {
  return NextPath();
}

CliWindows::CliWindows(std::ostream& err) : ui(err) {
  forms.ui = &ui;
  forms.clock = &clock;
  forms.document = &function;
  forms.diagramEngine = &form5;
  files.RunRealization = [this] { form1.RunRealization(); };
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
  return g_exporter(windows, options);
}

}  // namespace velkarn::cli
