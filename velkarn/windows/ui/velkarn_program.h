#pragma once

#include <QPrinter>
#include <memory>

#include "platform/ports/clock.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/windows/forms.h"

namespace velkarn {
class FileCommands;
class MainWindow;
class DesignDialog;
class InputDialog;
class DiagramEngine;
class AboutBox;
class ProgressDialog;
}  // namespace velkarn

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
  MainWindow& mainWindow() { return *form1_; }
  InputDialog& inputDialog() { return *form3_; }
  InputDialogView& InputView() { return *inputView_; }
  Forms& AllForms() { return forms_; }

  // Shows the main window.
  void Show();

 private:
  void ConnectCommands();

  platform::qt::QtUi ui_{"Velkarn"};
  platform::SystemClock clock_;
  QPrinter printer_{QPrinter::HighResolution};  // keeps the print dialog's choices
  platform::qt::QtPrinter qtPrinter_{printer_};
  Forms forms_;
  std::unique_ptr<MainWindow> form1_;
  std::unique_ptr<DesignDialog> form2_;
  std::unique_ptr<InputDialog> form3_;
  std::unique_ptr<DiagramEngine> form5_;
  std::unique_ptr<AboutBox> form6_;
  std::unique_ptr<ProgressDialog> form7_;
  std::unique_ptr<FileCommands> files_;

  std::unique_ptr<MainWindowView> mainView_;
  std::unique_ptr<diagram::ui::MainWindowDiagram> diagram_;
  std::unique_ptr<InputDialogView> inputView_;
  std::unique_ptr<ProgressDialogView> progressView_;
  std::unique_ptr<AboutBoxView> aboutBox_;
  std::unique_ptr<DesignDialogView> designView_;
};

}  // namespace velkarn::ui
