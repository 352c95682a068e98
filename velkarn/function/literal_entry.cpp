/*
 * Handles the literal-text panel of the input dialog: key filtering, cancel back to the Edit3tmp
 * snapshot, and OK. OK checks and normalizes the text, clears the canonical and mask lists, and
 * for a text containing "+" closes the dialog, expands the text to minterms and minimizes. Each
 * handler works with or without Form3, falling back to the function definition and the ui port
 * directly.
 */
#include "velkarn/function/literal_entry.h"

#include "velkarn/engine/literal_parser.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/function/literal_expansion.h"
#include "velkarn/function/minimization_run.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/notice_display.h"

namespace velkarn {

using platform::ModalResult;

namespace {

// These are the control codes of Ctrl+C, Ctrl+X and Ctrl+V, let through so clipboard shortcuts
// work in the edit.
constexpr char kCopy = 3;
constexpr char kCut = 24;
constexpr char kPaste = 22;

void SetMainState(Forms& forms, unsigned code) {
  if (forms.Form1 != nullptr) forms.Form1->SetMainState(code);
}

void CloseDialog(Forms& forms, ModalResult result) {
  forms.ui->CloseWindow(TForm3::kWindowName, result);
}

}  // namespace

int CheckLiteralFunction(Forms& forms) {
  Notices notices;
  const int result = CheckLiteralFunction(*forms.FunctionDef, notices);
  ShowNotices(*forms.ui, notices);
  // On refusal the focus goes back to the text so the user can correct it.
  if (result == -1 && forms.Form3 != nullptr) forms.Form3->ActiveControl = "Edit2";
  return result;
}

ModalResult LiteralRepClick(Forms& forms) {
  if (forms.Form3 != nullptr) {
    forms.Form3->PrepareInputDialog(RepLiteral);
    forms.Form3->ActiveControl = "Edit2";
  } else {
    forms.FunctionDef->CheckBoxEnableMin = true;
  }
  // The snapshot taken here is what ButtonEditCancelClick restores.
  forms.FunctionDef->Edit3tmp = forms.FunctionDef->Edit2;
  return forms.ui->ShowModal(TForm3::kWindowName);
}

char Edit2KeyPress(Forms& forms, char key) {
  if (key == VK_RETURN) {
    ButtonEditOKClick(forms);
    return 0;
  }
  if (key == VK_ESCAPE) {
    ButtonEditCancelClick(forms);
    return 0;
  }
  const bool allowed = key == 'x' || key == 'X' || key == '+' || key == '~' ||
                       (key >= '0' && key <= '9') || key == VK_BACK || key == kCut ||
                       key == kCopy || key == kPaste;
  // Any other key is swallowed by returning 0.
  return allowed ? key : 0;
}

void Edit2KeyDown(Forms& forms, int key) {
  if (key == VK_F1) {
    if (forms.Form1 != nullptr) forms.Form1->ProgramHelp1Click();
  } else if (key == VK_ESCAPE) {
    ButtonEditCancelClick(forms);
  }
}

void ButtonEditCancelClick(Forms& forms) {
  if (forms.Form3 != nullptr) {
    forms.Form3->ButtonEditCancelClick();
  } else {
    forms.FunctionDef->Edit2 = forms.FunctionDef->Edit3tmp;
    CloseDialog(forms, ModalResult::Cancel);
  }
}

void ButtonEditOKClick(Forms& forms) {
  SFunctionDef& function = *forms.FunctionDef;
  // On refusal the dialog stays open and the lists are unchanged.
  if (CheckLiteralFunction(forms) == -1) return;
  // The normalized text becomes the new cancel snapshot.
  function.Edit3tmp = function.Edit2;
  function.ListBox1.clear();
  function.ListBox2.clear();
  function.ListBox3.clear();
  function.ListBoxONEf.clear();
  function.ListBoxDCf.clear();
  function.Representation = RepLiteral;
  SetMainState(forms, StateFunctionReady);

  bool closed = false;
  if (function.CheckBoxEnableMin) {
    if (forms.Form7 != nullptr)
      forms.Form7->SetLabels("Progress of minimization:", "Minimization time:");
    // A text without "+" is not expanded or minimized here, and neither is any text when
    // minimization is off; the dialog then closes at the end.
    if (function.Edit2.find('+') != std::string::npos) {
      if (forms.Form7 != nullptr) forms.Form7->SetStopEnabled(true);
      // The dialog makes way for the progress dialog of the long run.
      CloseDialog(forms, ModalResult::Ok);
      closed = true;
      // Minimization runs only when the expansion was not stopped; a stop puts Edit3tmp back into
      // Edit2.
      if (LiteralToCanonical(forms, function.Edit2) == 0) Minimize(forms);
    }
  }
  function.FunctionModified = 1;
  if (function.Edit2 == "1") SetMainState(forms, StateConstantFunction);
  if (forms.Form2 != nullptr) forms.Form2->ClearMdSizes();
  // This guard keeps the dialog from being closed a second time after the long-run branch.
  if (!closed) CloseDialog(forms, ModalResult::Ok);
}

}  // namespace velkarn
