/*
 * Main window logic: keeps the menu and button states, status text and help in step with the
 * function reached through the shared Forms registry. SetMainState is the one place that switches
 * controls for each stage of the work, and the command files call it after each step. ShowStatus
 * and Timer1Timer together show a status text until the timer next fires.
 */
#include "velkarn/shell/form1d.h"

#include "platform/ports/ui.h"
#include "velkarn/engine/function_document.h"

namespace velkarn {

namespace {

// Sets the same Enabled value on each listed control, for lists written in place at the call.
void Enable(bool on, std::initializer_list<ControlState*> items) {
  for (ControlState* item : items) item->Enabled = on;
}

}  // namespace

TForm1::TForm1(Forms& forms) : forms_(forms) { forms_.Form1 = this; }

// HelpFile is built by plain appending, so programDirectory must end with a separator; the main
// window starts with no function loaded.
void TForm1::FormCreate(const std::string& programDirectory) {
  HelpFile = programDirectory + "help.hlp";
  Caption = "Velkarn (Untitled)";
  SetMainState(StateNoFunction);
}

// Showing the window clears the function's file names and paths; with no function registered it
// does nothing.
void TForm1::FormShow() {
  if (forms_.FunctionDef == nullptr) return;
  SFunctionDef& function = *forms_.FunctionDef;
  function.FunctionFilePath.clear();
  function.ProjectFilePath.clear();
  function.FunctionFileName.clear();
  function.ProjectFileName.clear();
}

void TForm1::FormKeyDown(int key) {
  if (key == VK_F1) ProgramHelp1Click();
}

// Switches controls for a stage of the work. Each case sets only the controls it lists, and the
// rest keep what the last state gave them; an unknown code changes nothing. With no function, the
// representation counts as RepNone.
void TForm1::SetMainState(unsigned code) {
  RepresentationKind representation =
      forms_.FunctionDef != nullptr ? forms_.FunctionDef->Representation : RepNone;
  ControlState* realize[] = {&Realization, &ButtonRealize};
  ControlState* projectSaves[] = {&SaveProject,  &SaveProjectAs, &Print,
                                  &PrintSetup,   &ExportDiagram, &ButtonSave,
                                  &ButtonZoomIn, &ButtonZoomOut, &ButtonPrint};
  auto setAll = [](auto& items, bool on) {
    for (ControlState* item : items) item->Enabled = on;
  };
  switch (code) {
    case StateNoFunction:
      setAll(realize, false);
      setAll(projectSaves, false);
      Enable(false, {&ChangeFunction, &SaveFunction, &SaveFunctionAs, &ExportProject});
      Enable(true, {&OpenProject, &OpenFunction, &ButtonLB, &ButtonEdit});
      Panel1.Visible = false;
      break;
    case StateFunctionReady:
      setAll(realize, true);
      setAll(projectSaves, false);
      Enable(true, {&ChangeFunction, &SaveFunction, &SaveFunctionAs});
      ExportProject.Enabled = false;
      // Only the entry button of the function's own representation stays usable: a decimal
      // function turns ButtonEdit off, and any other turns ButtonLB off.
      if (representation != RepDecimal) ButtonLB.Enabled = false;
      if (representation == RepDecimal) ButtonEdit.Enabled = false;
      Panel1.Visible = false;
      break;
    case StateRealized:
      setAll(realize, true);
      setAll(projectSaves, true);
      Enable(true, {&SaveFunction, &SaveFunctionAs, &ExportProject});
      Panel1.Visible = true;
      Panel2.Visible = false;
      break;
    case StateRealizationRefused:
      setAll(projectSaves, false);
      OpenProject.Enabled = true;
      Panel1.Visible = false;
      Panel2.Visible = false;
      break;
    case StateConstantFunction:
      setAll(realize, false);
      setAll(projectSaves, false);
      OpenProject.Enabled = true;
      Panel1.Visible = false;
      Panel2.Visible = false;
      break;
    default:
      break;
  }
}

void TForm1::ShowStatus(const std::string& text) {
  StatusBar1 = text;
  Timer1Enabled = true;
}

// Fires after ShowStatus: it clears the text, stops itself and sets the interval that later runs
// use.
void TForm1::Timer1Timer() {
  Timer1Interval = 3000;
  StatusBar1.clear();
  Timer1Enabled = false;
}

void TForm1::ProgramHelp1Click() { forms_.ui->OpenHelp(HelpFile); }

void TForm1::About1Click() { forms_.ui->ShowModal("TForm6"); }

void TForm1::PrintSetupClick() {
  if (!forms_.ui->PrintSetupDialog()) {
    forms_.ui->MessageBox("No printer installed!   ", "Warning!", platform::Icon::Warning,
                          platform::Buttons::Ok);
  }
}

void TForm1::CriticalErrorHandler() {
  forms_.ui->MessageBox(
      "Critical error occured! Application may behave unstable.\r\nSave the project and restart "
      "the application",
      "Error!", platform::Icon::Error, platform::Buttons::Ok);
}

}  // namespace velkarn
