#pragma once

#include <QPrinter>
#include <memory>

#include "platform/ports/clock.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn::diagram::ui {
class MainWindowDiagram;
}

namespace velkarn::ui {

class AboutBoxView;
class DesignDialogView;
class InputDialogView;
class MainWindowView;
class ProgressDialogView;

// The whole program: the seven windows, created in their order and alive until the
// program ends, the platform adapters they talk through, and their views.
class VelkarnProgram {
 public:
  VelkarnProgram();
  ~VelkarnProgram();

  MainWindowView& MainView() { return *mainView_; }
  MainWindow& mainWindow() { return parts_.mainWindow; }
  InputDialog& inputDialog() { return parts_.inputDialog; }
  InputDialogView& InputView() { return *inputView_; }
  ProgramParts& Parts() { return parts_; }

  // Shows the main window.
  void Show();

 private:
  void ConnectCommands();

  platform::qt::QtUi ui_{"Velkarn"};
  platform::SystemClock clock_;
  QPrinter printer_{QPrinter::HighResolution};  // keeps the print dialog's choices
  platform::qt::QtPrinter qtPrinter_{printer_};
  ProgramParts parts_{ui_, clock_};

  std::unique_ptr<MainWindowView> mainView_;
  std::unique_ptr<diagram::ui::MainWindowDiagram> diagram_;
  std::unique_ptr<InputDialogView> inputView_;
  std::unique_ptr<ProgressDialogView> progressView_;
  std::unique_ptr<AboutBoxView> aboutBox_;
  std::unique_ptr<DesignDialogView> designView_;
};

}  // namespace velkarn::ui
