#pragma once

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::testing {

// velkarn's parts as the program builds them, over a scripted Ui and a clock that moves
// only when told, with a name for each part the tests work with.
struct ProgramFixture {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  ProgramParts parts{ui, clock};
  FunctionDocument& function = parts.document;
  MainWindow& mainWindow = parts.mainWindow;
  InputDialog& inputDialog = parts.inputDialog;
  DesignDialog& designDialog = parts.designDialog;
  ProgressDialog& progressDialog = parts.progressDialog;
  DiagramEngine& diagram = parts.diagramEngine;
  FileCommands& files = parts.files;
};

}  // namespace velkarn::testing
