#pragma once

#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::testing {

// The windows the literal entry talks to, over a scripted Ui and a clock that
// moves only when told.
struct LiteralWindows {
  LiteralWindows();

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  ProgramParts parts{ui, clock};
  MainWindow& mainWindow = parts.mainWindow;
  DesignDialog& designDialog = parts.designDialog;
  InputDialog& inputDialog = parts.inputDialog;
  ProgressDialog& progressDialog = parts.progressDialog;
  FunctionDocument& function = inputDialog.Document;

  // The plain messages shown, in order.
  std::vector<std::string> Messages() const;
  std::vector<std::string> Names() const;
};

}  // namespace velkarn::testing
