#pragma once

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/about_box.h"
#include "velkarn/windows/compare_dialog.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/interchange_commands.h"
#include "velkarn/windows/literal_entry.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

// The composition root of velkarn's logic: builds the document, the windows, the
// diagram engine and the file commands, and hands each window the parts it works with
// through its constructor. The program puts its Qt views on top; tests and benchmarks
// use it as it stands. The windows hold references to each other, so no constructor may
// call into another window.
class ProgramParts {
 public:
  ProgramParts(platform::Ui& ui, platform::Clock& clock);
  ProgramParts(const ProgramParts&) = delete;
  ProgramParts& operator=(const ProgramParts&) = delete;

  platform::Ui& ui;
  platform::Clock& clock;
  FunctionDocument document;
  DiagramEngine diagramEngine;
  ProgressDialog progressDialog;
  MainWindow mainWindow{ui,           document,      inputDialog, literalEntry,
                        designDialog, diagramEngine, files};
  DesignDialog designDialog{ui, document, mainWindow, diagramEngine};
  FunctionRuns runs{ui, clock, document, progressDialog, mainWindow};
  InputDialog inputDialog{ui, document, mainWindow, designDialog, runs};
  LiteralEntry literalEntry{ui,           document,       inputDialog, mainWindow,
                            designDialog, progressDialog, runs};
  AboutBox aboutBox;
  FileCommands files{ui, document, mainWindow, designDialog};
  CompareDialog compareDialog;
  InterchangeCommands interchange{ui, document, mainWindow, designDialog, diagramEngine.Circuit};
};

}  // namespace velkarn
