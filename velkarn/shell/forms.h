#pragma once

namespace platform {
class Ui;
class Clock;
}  // namespace platform

namespace velkarn {

struct SFunctionDef;
class FileCommands;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

// The program's windows, created at start in this order and alive until it ends.
// Windows reach each other through this registry; a window that a build does not
// have yet is null.
struct Forms {
  platform::Ui* ui = nullptr;
  platform::Clock* clock = nullptr;

  SFunctionDef* FunctionDef = nullptr;  // the function, owned by Form3
  FileCommands* Files = nullptr;        // the file commands of Form3

  TForm1* Form1 = nullptr;  // main window
  TForm2* Form2 = nullptr;  // design structure dialog
  TForm3* Form3 = nullptr;  // input data dialog: owns the function
  TForm4* Form4 = nullptr;  // realization work tables
  TForm5* Form5 = nullptr;  // diagram engine
  TForm6* Form6 = nullptr;  // About box
  TForm7* Form7 = nullptr;  // progress dialog
};

}  // namespace velkarn
