/*
 * Handles the literal panel of the input dialog. It filters the characters typed into the function
 * text and maps Enter, Escape and F1 to OK, Cancel and help. On OK it checks and normalizes the
 * text, marks the function ready, and can expand and minimize it through FunctionRuns. Open keeps
 * a backup of the text before the modal dialog shows. Accept closes that dialog itself, either
 * before a long run or at its end, and never does so twice.
 */
#include "velkarn/windows/literal_entry.h"

#include "platform/ports/translation.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

using platform::ModalResult;

LiteralEntry::LiteralEntry(platform::Ui& ui, FunctionDocument& document, InputDialog& inputDialog,
                           MainWindow& mainWindow, DesignDialog& designDialog,
                           ProgressDialog& progressDialog, FunctionRuns& runs)
    : ui_(ui),
      document_(document),
      inputDialog_(inputDialog),
      mainWindow_(mainWindow),
      designDialog_(designDialog),
      progressDialog_(progressDialog),
      runs_(runs) {}

// A result of -1 means the text was refused. The notices are shown whatever the result. On a
// refusal, the view is told to focus the text and to place the cursor at the offset that
// CheckLiteralFunction wrote into faultAt.
int LiteralEntry::CheckText() {
  engine::Notices notices;
  std::size_t faultAt = 0;
  const int result = CheckLiteralFunction(document_, notices, &faultAt);
  ShowNotices(ui_, notices);
  if (result == -1) {
    inputDialog_.Focused = InputDialog::Focus::FunctionText;
    inputDialog_.FunctionTextFault = faultAt;
  }
  return result;
}

// The backup is taken before the modal loop starts, so it holds the text as it was at opening.
ModalResult LiteralEntry::Open() {
  inputDialog_.PrepareInputDialog(RepLiteral);
  inputDialog_.Focused = InputDialog::Focus::FunctionText;
  document_.FunctionTextBackup = document_.FunctionText;
  return ui_.ShowModal(InputDialog::kWindow);
}

// Only the ASCII digits 0 to 9, x, X, + and ~ go in. Spaces and every other character are refused.
bool LiteralEntry::AcceptsFunctionCharacter(char typed) {
  return typed == 'x' || typed == 'X' || typed == '+' || typed == '~' ||
         (typed >= '0' && typed <= '9');
}

void LiteralEntry::FunctionTextKeyDown(Key key) {
  if (key == Key::Enter) {
    Accept();
  } else if (key == Key::Escape) {
    Cancel();
  } else if (key == Key::F1) {
    mainWindow_.ShowHelp();
  }
}

void LiteralEntry::Cancel() { inputDialog_.CancelLiteralEntry(); }

// Order matters here: check, adopt the text, set the state, run if asked, then close.
void LiteralEntry::Accept() {
  FunctionDocument& function = document_;
  // A refused text returns before anything changes, so the dialog stays open for correction.
  if (CheckText() == -1) return;
  AdoptLiteralText(function);
  mainWindow_.SetMainState(MainState::FunctionReady);

  bool closed = false;
  if (function.CheckBoxEnableMin) {
    progressDialog_.SetLabels(
        platform::Translate("velkarn::ProgressDialog", "Progress of minimization:"),
        platform::Translate("velkarn::ProgressDialog", "Minimization time:"));
    // A '+' means at least two products. A single product is neither expanded nor minimized, even
    // with "Minimize" checked.
    if (function.FunctionText.find('+') != std::string::npos) {
      progressDialog_.SetStopEnabled(true);
      // The dialog makes way for the progress dialog of the long run.
      ui_.CloseWindow(InputDialog::kWindow, ModalResult::Ok);
      closed = true;
      // ExpandLiteral returns 0 when it was not stopped. Minimization runs only then, with the
      // panel's exact-minimum choice.
      if (runs_.ExpandLiteral(function.FunctionText) == 0)
        runs_.Minimize(inputDialog_.ExactMinimum);
    }
  }
  function.FunctionModified = true;
  // A text normalized to "1" overrides FunctionReady with ConstantFunction, which has no circuit
  // to realize.
  if (function.FunctionText == "1") mainWindow_.SetMainState(MainState::ConstantFunction);
  designDialog_.ClearMdSizes();
  if (!closed) ui_.CloseWindow(InputDialog::kWindow, ModalResult::Ok);
}

}  // namespace velkarn
