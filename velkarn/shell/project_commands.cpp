#include "platform/ports/ui.h"
#include "velkarn/files/function_file.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/function_model.h"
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

Answer Ask(Forms& forms, const std::string& question, const std::string& caption) {
  return forms.ui->MessageBox(question, caption, platform::Icon::Question,
                              platform::Buttons::YesNoCancel);
}

}  // namespace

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
  if (f.ProjectModified == 1) {
    Answer answer = Ask(
        forms_, "Save changes to \"" + NameForQuestion(f.ProjectFileName) + "\" before closing?   ",
        "Save");
    if (answer == Answer::Yes) {
      forms_.Files->SaveProjectAs();
      if (f.ProjectSaveOk == 1 && f.ProjectModified == 0) ResetForm1();
    } else if (answer == Answer::No) {
      ResetForm1();
    }
  } else if (f.FunctionModified == 1) {
    Answer answer = Ask(forms_,
                        "Save changes to the function definition \"" +
                            NameForQuestion(f.FunctionFileName) + "\" before closing?",
                        "Close");
    if (answer == Answer::Yes) {
      forms_.Files->SaveFunctionAs();
      if (f.FunctionSaveOk == 1 && f.FunctionModified == 0) ResetForm1();
    } else if (answer == Answer::No) {
      ResetForm1();
    }
  } else {
    ResetForm1();
  }
}

void TForm1::NewCanonicalRepresentationClick() {
  NewProjectClick();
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
  if (f.FunctionModified != 1) {
    forms_.Files->OpenFunction();
    return;
  }
  Answer answer =
      Ask(forms_, "Save changes to \"" + NameForQuestion(f.FunctionFileName) + "\" before closing?",
          "Save");
  if (answer == Answer::Yes) {
    forms_.Files->SaveFunction();
    if (f.FunctionSaveOk == 1 && f.FunctionModified == 0) forms_.Files->OpenFunction();
  } else if (answer == Answer::No) {
    forms_.Files->OpenFunction();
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
    case RepNone:
      break;
  }
}

void TForm1::SaveFunctionClick() { forms_.Files->SaveFunction(); }

void TForm1::SaveFunctionAsClick() { forms_.Files->SaveFunctionAs(); }

void TForm1::OpenProjectClick() {
  SFunctionDef& f = *forms_.FunctionDef;
  f.ProjectHasFile = 0;
  if (f.ProjectModified != 1) {
    forms_.Files->OpenProject();
    return;
  }
  Answer answer = Ask(
      forms_,
      "Save changes to the project \"" + NameForQuestion(f.ProjectFileName) + "\" before closing?",
      "Save project?");
  if (answer == Answer::Yes) {
    forms_.Files->SaveProject();
    if (f.ProjectSaveOk == 1 && f.ProjectModified == 0) forms_.Files->OpenProject();
  } else if (answer == Answer::No) {
    f.ProjectModified = 0;
    forms_.Files->OpenProject();
  }
}

namespace {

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

bool TForm1::FormCloseQuery() {
  SFunctionDef& f = *forms_.FunctionDef;
  if (f.ProjectModified == 1) {
    Answer answer = Ask(forms_,
                        "Save changes to the project \"" + NameForQuestion(f.ProjectFileName) +
                            "\" before closing?",
                        "Close");
    if (answer == Answer::Yes) {
      forms_.Files->SaveProjectAs();
      return f.ProjectSaveOk == 1 && f.ProjectModified == 0;
    }
    return answer == Answer::No;
  }
  if (f.FunctionModified == 1) {
    Answer answer = Ask(forms_,
                        "Save changes to the function definition \"" +
                            NameForQuestion(f.FunctionFileName) + "\" before closing?",
                        "Close");
    if (answer == Answer::Yes) {
      forms_.Files->SaveFunctionAs();
      return f.FunctionSaveOk == 1 && f.FunctionModified == 0;
    }
    return answer == Answer::No;
  }
  return true;
}

}  // namespace velkarn
