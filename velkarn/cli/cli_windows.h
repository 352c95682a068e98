#pragma once

#include <deque>
#include <iosfwd>
#include <string>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/forms.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::cli {

// The console Ui with the file dialogs answered from a queue: a command names its file
// on the command line, and the window command it drives takes it from its dialog. The
// question before replacing a file is answered OK only when the user said so.
class CliUi : public platform::console::ConsoleUi {
 public:
  using ConsoleUi::ConsoleUi;

  std::deque<std::string> paths;
  bool replaceFiles = false;

  platform::Answer MessageBox(const std::string& text, const std::string& caption,
                              platform::Icon icon, platform::Buttons buttons) override;
  std::optional<std::string> OpenDialog(const platform::FileDialogOptions& options) override;
  std::optional<std::string> SaveDialog(const platform::FileDialogOptions& options) override;

 private:
  std::optional<std::string> NextPath();
};

// The windows of a realization and of the file commands, without a display.
struct CliWindows {
  explicit CliWindows(std::ostream& err);

  CliUi ui;
  platform::SystemClock clock;
  Forms forms;
  FunctionDocument function;
  MainWindow form1{forms};
  DesignDialog form2{forms};
  DiagramEngine form5{forms};
  FileCommands files{forms};
};

// How a diagram is exported: the file (its extension picks the format), the grid unit,
// and the diagram alone or the project page with its heading.
struct ExportOptions {
  std::string path;
  int zoom = 17;
  bool page = false;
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
