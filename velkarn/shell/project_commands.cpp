/*
 * Project and function file commands of the main window. Each command that could lose unsaved work
 * first checks the ProjectModified and FunctionModified flags of the shared function, asks through
 * AskToSave and runs the matching FileCommands save. Whether to go on is then read back from the
 * save flags, since the save calls return nothing. Project changes are asked about before function
 * changes, and each command asks at most one question.
 */
#include <functional>

#include "platform/ports/ui.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/files/function_file.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/literal_entry.h"
#include "velkarn/shell/form1d.h"

namespace velkarn {

namespace {

using platform::Answer;

// A file name for a question: "Untitled" when there is none, and the field keeps it.
const std::string& NameForQuestion(std::string& field) {
  if (field.empty()) field = "Untitled";
  return field;
}

// Asks whether to save unsaved work first. Yes runs `save` and lets the command go on only
// when `saved` holds afterwards; No lets it go on; Cancel stops it.
bool AskToSave(Forms& forms, const std::string& question, const std::string& caption,
               const std::function<void()>& save, const std::function<bool()>& saved) {
  Answer answer = forms.ui->MessageBox(question, caption, platform::Icon::Question,
                                       platform::Buttons::YesNoCancel);
  // The save reports only through the flags that `saved` reads, so a save that does not set them
  // stops the command.
  if (answer == Answer::Yes) {
    save();
    return saved();
  }
  // Cancel, or any other answer, returns false.
  return answer == Answer::No;
}

}  // namespace

// Brings the program back to no function: the main state first, then every list and text of the
// function, its names, and its file and modified flags.
void TForm1::ResetForm1() {
  SetMainState(StateNoFunction);
  SFunctionDef& f = *forms_.FunctionDef;
  f.ListBox1.clear();
  f.ListBox2.clear();
  f.ListBox3.clear();
  f.ListBoxDCf.clear();
  f.ListBoxONEf.clear();
  f.Edit2.clear();
  Caption = "Velkarn (Untitled)";
  f.ProjectFileName.clear();
  f.FunctionFileName.clear();
  f.ProjectHasFile = 0;
  f.FunctionHasFile = 0;
  f.ProjectModified = 0;
  f.FunctionModified = 0;
  Panel3Color = 0xFFFFFF;
}

void TForm1::NewProjectClick() {
  SFunctionDef& f = *forms_.FunctionDef;
  FileCommands& files = *forms_.Files;
  // A modified project wins: only the project is offered for saving, through Save As, and a
  // modified function is not asked about.
  if (f.ProjectModified == 1) {
    if (AskToSave(
            forms_,
            "Save changes to \"" + NameForQuestion(f.ProjectFileName) + "\" before closing?   ",
            "Save", [&files] { files.SaveProjectAs(); },
            [&f] { return f.ProjectSaveOk == 1 && f.ProjectModified == 0; })) {
      ResetForm1();
    }
  } else if (f.FunctionModified == 1) {
    if (AskToSave(
            forms_,
            "Save changes to the function definition \"" + NameForQuestion(f.FunctionFileName) +
                "\" before closing?",
            "Close", [&files] { files.SaveFunctionAs(); },
            [&f] { return f.FunctionSaveOk == 1 && f.FunctionModified == 0; })) {
      ResetForm1();
    }
  } else {
    ResetForm1();
  }
}

void TForm1::NewCanonicalRepresentationClick() {
  NewProjectClick();
  // The entry opens only when no unsaved function changes remain after the New command.
  if (forms_.FunctionDef->FunctionModified == 0) DecimalRepClick();
}

void TForm1::NewLiteralRepresentationClick() {
  NewProjectClick();
  if (forms_.FunctionDef->FunctionModified == 0) LiteralRepClick();
}

void TForm1::DecimalRepClick() { forms_.Form3->ShowCanonical(); }

void TForm1::LiteralRepClick() { velkarn::LiteralRepClick(forms_); }

void TForm1::OpenFunctionClick() {
  SFunctionDef& f = *forms_.FunctionDef;
  FileCommands& files = *forms_.Files;
  // An unmodified function opens at once; otherwise the question runs, and here Yes saves under
  // the current name rather than through Save As.
  if (f.FunctionModified != 1 ||
      AskToSave(
          forms_, "Save changes to \"" + NameForQuestion(f.FunctionFileName) + "\" before closing?",
          "Save", [&files] { files.SaveFunction(); },
          [&f] { return f.FunctionSaveOk == 1 && f.FunctionModified == 0; })) {
    files.OpenFunction();
  }
}

void TForm1::ChangeFunctionClick() {
  switch (forms_.FunctionDef->Representation) {
    case RepDecimal:
      DecimalRepClick();
      break;
    case RepLiteral:
      LiteralRepClick();
      break;
    // With no representation yet there is nothing to change.
    case RepNone:
      break;
  }
}

void TForm1::SaveFunctionClick() { forms_.Files->SaveFunction(); }

void TForm1::SaveFunctionAsClick() { forms_.Files->SaveFunctionAs(); }

void TForm1::OpenProjectClick() {
  SFunctionDef& f = *forms_.FunctionDef;
  FileCommands& files = *forms_.Files;
  // The has-file flag is cleared before any question, so it stays cleared even when the command is
  // then cancelled.
  f.ProjectHasFile = 0;
  if (f.ProjectModified != 1) {
    files.OpenProject();
  } else if (AskToSave(
                 forms_,
                 "Save changes to the project \"" + NameForQuestion(f.ProjectFileName) +
                     "\" before closing?",
                 "Save project?", [&files] { files.SaveProject(); },
                 [&f] { return f.ProjectSaveOk == 1 && f.ProjectModified == 0; })) {
    f.ProjectModified = 0;  // answered No: the changes are given up
    files.OpenProject();
  }
}

namespace {

// Shown before each Save Project and Save Project As menu command; ButtonSaveClick goes to Save As
// without it.
void SavingNotice(Forms& forms) {
  forms.ui->MessageBox(
      "Selected option enables you to save function and design structure definitions only.\r\n"
      "If you want to obtain file in WMF format use the \"Export diagram\" option!",
      "Information", platform::Icon::None, platform::Buttons::Ok);
}

}  // namespace

void TForm1::SaveProjectClick() {
  SavingNotice(forms_);
  forms_.Files->SaveProject();
}

void TForm1::SaveProjectAsClick() {
  SavingNotice(forms_);
  forms_.Files->SaveProjectAs();
}

void TForm1::ButtonSaveClick() { forms_.Files->SaveProjectAs(); }

// Returns whether the main window may close: true when nothing is modified, otherwise the outcome
// of the one question asked, project before function.
bool TForm1::FormCloseQuery() {
  SFunctionDef& f = *forms_.FunctionDef;
  FileCommands& files = *forms_.Files;
  if (f.ProjectModified == 1) {
    return AskToSave(
        forms_,
        "Save changes to the project \"" + NameForQuestion(f.ProjectFileName) +
            "\" before closing?",
        "Close", [&files] { files.SaveProjectAs(); },
        [&f] { return f.ProjectSaveOk == 1 && f.ProjectModified == 0; });
  }
  if (f.FunctionModified == 1) {
    return AskToSave(
        forms_,
        "Save changes to the function definition \"" + NameForQuestion(f.FunctionFileName) +
            "\" before closing?",
        "Close", [&files] { files.SaveFunctionAs(); },
        [&f] { return f.FunctionSaveOk == 1 && f.FunctionModified == 0; });
  }
  return true;
}

}  // namespace velkarn
