#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QStringList>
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
  DesignDialog& designDialog() { return *form2_; }
  platform::qt::QtUi& Ui() { return ui_; }

  // Puts the main window where it was left; false (and nothing changed) for data that
  // is no window geometry.
  bool RestoreGeometry(const QByteArray& geometry);
  // Shows the main window, centred on the screen unless its geometry was restored.
  void Show();
  // Opens the file that the command line names (its first argument after the program
  // name, which is not an option) once the event loop runs, so the window shows first.
  void OpenFromCommandLine(const QStringList& arguments);

 private:
  void ConnectCommands();
  bool geometryRestored_ = false;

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
