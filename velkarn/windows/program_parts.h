#pragma once

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/about_box.h"
#include "velkarn/windows/compare_dialog.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/forms.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

// The composition root of velkarn's logic: builds the windows, the diagram engine and
// the file commands in the program's order and hands each what it works with. The
// program puts its Qt views on top; tests and benchmarks use it as it stands. The
// windows that still take `forms` find the others there; the About box and the
// progress dialog get what they need through their constructors.
class ProgramParts {
 public:
  ProgramParts(platform::Ui& ui, platform::Clock& clock);
  ProgramParts(const ProgramParts&) = delete;
  ProgramParts& operator=(const ProgramParts&) = delete;

  Forms forms;
  MainWindow mainWindow{forms};
  DesignDialog designDialog{forms};
  InputDialog inputDialog{forms};
  DiagramEngine diagramEngine;
  AboutBox aboutBox;
  ProgressDialog progressDialog;
  FileCommands files{forms};
  CompareDialog compareDialog;
  FunctionDocument& document = inputDialog.Document;
};

}  // namespace velkarn
