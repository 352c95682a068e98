#pragma once

#include <QPrinter>
#include <memory>

#include "platform/ports/clock.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/shell/forms.h"

namespace velkarn {
class FileCommands;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
}  // namespace velkarn

namespace velkarn::diagram::ui {
class MainWindowDiagram;
}

namespace velkarn::ui {

class AboutBox;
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

  MainWindowView& MainWindow() { return *mainView_; }
  TForm1& Form1() { return *form1_; }
  TForm3& Form3() { return *form3_; }
  InputDialogView& InputDialog() { return *inputView_; }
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
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm7> form7_;
  std::unique_ptr<FileCommands> files_;

  std::unique_ptr<MainWindowView> mainView_;
  std::unique_ptr<diagram::ui::MainWindowDiagram> diagram_;
  std::unique_ptr<InputDialogView> inputView_;
  std::unique_ptr<ProgressDialogView> progressView_;
  std::unique_ptr<AboutBox> aboutBox_;
  std::unique_ptr<DesignDialogView> designView_;
};

}  // namespace velkarn::ui
