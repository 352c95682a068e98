#pragma once

#include <memory>

#include "platform/ports/clock.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/shell/forms.h"

namespace velkarn {
class TForm1;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
}  // namespace velkarn

namespace velkarn::ui {

class MainWindowView;

// The whole program: the seven windows, created in their order and alive until the
// program ends, the platform adapters they talk through, and the main window's view.
class VelkarnProgram {
 public:
  VelkarnProgram();
  ~VelkarnProgram();

  MainWindowView& MainWindow() { return *mainView_; }
  TForm1& Form1() { return *form1_; }
  Forms& AllForms() { return forms_; }

  // Shows the main window.
  void Show();

 private:
  platform::qt::QtUi ui_{"Velkarn"};
  platform::SystemClock clock_;
  Forms forms_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<MainWindowView> mainView_;
};

}  // namespace velkarn::ui
