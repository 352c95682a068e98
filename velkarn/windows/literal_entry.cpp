#include "velkarn/windows/literal_entry.h"

#include "velkarn/engine/literal_parser.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/literal_expansion_run.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/minimization_run.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

using platform::ModalResult;

namespace {

constexpr char kCopy = 3;
constexpr char kCut = 24;
constexpr char kPaste = 22;

void SetMainState(Forms& forms, MainState state) {
  if (forms.mainWindow != nullptr) forms.mainWindow->SetMainState(state);
}

void CloseDialog(Forms& forms, ModalResult result) {
  forms.ui->CloseWindow(InputDialog::kWindowName, result);
}

}  // namespace

int CheckLiteralFunction(Forms& forms) {
  Notices notices;
  const int result = CheckLiteralFunction(*forms.document, notices);
  ShowNotices(*forms.ui, notices);
  if (result == -1 && forms.inputDialog != nullptr)
    forms.inputDialog->ActiveControl = "FunctionText";
  return result;
}

ModalResult OpenLiteralEntry(Forms& forms) {
  if (forms.inputDialog != nullptr) {
    forms.inputDialog->PrepareInputDialog(RepLiteral);
    forms.inputDialog->ActiveControl = "FunctionText";
  } else {
    forms.document->CheckBoxEnableMin = true;
  }
  forms.document->FunctionTextBackup = forms.document->FunctionText;
  return forms.ui->ShowModal(InputDialog::kWindowName);
}

char FunctionTextKeyPress(Forms& forms, char key) {
  if (key == VK_RETURN) {
    AcceptLiteralEntry(forms);
    return 0;
  }
  if (key == VK_ESCAPE) {
    CancelLiteralEntry(forms);
    return 0;
  }
  const bool allowed = key == 'x' || key == 'X' || key == '+' || key == '~' ||
                       (key >= '0' && key <= '9') || key == VK_BACK || key == kCut ||
                       key == kCopy || key == kPaste;
  return allowed ? key : 0;
}

void FunctionTextKeyDown(Forms& forms, int key) {
  if (key == VK_F1) {
    if (forms.mainWindow != nullptr) forms.mainWindow->ShowHelp();
  } else if (key == VK_ESCAPE) {
    CancelLiteralEntry(forms);
  }
}

void CancelLiteralEntry(Forms& forms) {
  if (forms.inputDialog != nullptr) {
    forms.inputDialog->CancelLiteralEntry();
  } else {
    forms.document->FunctionText = forms.document->FunctionTextBackup;
    CloseDialog(forms, ModalResult::Cancel);
  }
}

void AcceptLiteralEntry(Forms& forms) {
  FunctionDocument& function = *forms.document;
  if (CheckLiteralFunction(forms) == -1) return;
  AdoptLiteralText(function);
  SetMainState(forms, MainState::FunctionReady);

  bool closed = false;
  if (function.CheckBoxEnableMin) {
    if (forms.progressDialog != nullptr)
      forms.progressDialog->SetLabels("Progress of minimization:", "Minimization time:");
    if (function.FunctionText.find('+') != std::string::npos) {
      if (forms.progressDialog != nullptr) forms.progressDialog->SetStopEnabled(true);
      // The dialog makes way for the progress dialog of the long run.
      CloseDialog(forms, ModalResult::Ok);
      closed = true;
      if (LiteralToCanonical(forms, function.FunctionText) == 0) Minimize(forms);
    }
  }
  function.FunctionModified = 1;
  if (function.FunctionText == "1") SetMainState(forms, MainState::ConstantFunction);
  if (forms.designDialog != nullptr) forms.designDialog->ClearMdSizes();
  if (!closed) CloseDialog(forms, ModalResult::Ok);
}

}  // namespace velkarn
