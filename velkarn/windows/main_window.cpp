/*
 * Keeps the main window's logic state: one enabled/visible flag pair per MainControl, the caption,
 * the status text and its timer, and the help file path. SetMainState is where command
 * availability changes. Each state first sets its own groups of controls, then a few rules apply
 * to every state. ShowStatus and ClearStatus share the status text and the timer flag.
 * RunInProgress and StopRun act on whatever progress dialog is attached.
 */
#include "velkarn/windows/main_window.h"

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

MainWindow::MainWindow(platform::Ui& ui, FunctionDocument& document, InputDialog& inputDialog,
                       LiteralEntry& literalEntry, DesignDialog& designDialog,
                       DiagramEngine& diagramEngine, FileCommands& files)
    : ui_(ui),
      document_(document),
      inputDialog_(inputDialog),
      literalEntry_(literalEntry),
      designDialog_(designDialog),
      diagramEngine_(diagramEngine),
      files_(files) {}

// Every control starts enabled and visible, except ZoomPanel, which starts hidden.
std::array<ControlState, kMainControlCount> MainWindow::InitialControls() {
  std::array<ControlState, kMainControlCount> controls;
  controls[static_cast<std::size_t>(MainControl::ZoomPanel)].Visible = false;
  return controls;
}

// No separator is added before "help.hlp", so programDirectory must end with one. For example,
// "/opt/velkarn/" gives "/opt/velkarn/help.hlp".
void MainWindow::Prepare(const std::string& programDirectory) {
  HelpFile = programDirectory + "help.hlp";
  Caption = platform::Translate("velkarn::MainWindow", "Velkarn (Untitled)");
  SetMainState(MainState::NoFunction);
}

// The function and project paths and names are cleared each time the window is shown.
void MainWindow::OnShow() {
  FunctionDocument& function = document_;
  function.FunctionFilePath.clear();
  function.ProjectFilePath.clear();
  function.FunctionFileName.clear();
  function.ProjectFileName.clear();
}

// Each case changes only the controls it names, and every other control keeps what an earlier
// state left. For example, RealizationRefused leaves the realize group as the previous state set
// it. ExportPla, DiagramPanel and ZoomLevel are then set for every state.
void MainWindow::SetMainState(MainState state) {
  using enum MainControl;
  const RepresentationKind representation = document_.Representation;
  const std::initializer_list<MainControl> realize = {Realization, ButtonRealize,
                                                      CompareStructures};
  const std::initializer_list<MainControl> projectSaves = {
      SaveProject, SaveProjectAs, Print,        PrintSetup,    ExportDiagram, ExportVerilog,
      ExportBlif,  ButtonSave,    ButtonZoomIn, ButtonZoomOut, ButtonPrint,   ButtonSimulate};
  auto enable = [this](std::initializer_list<MainControl> controls, bool on) {
    for (MainControl control : controls) Control(control).Enabled = on;
  };
  switch (state) {
    case MainState::NoFunction:
      // ExactCover is dropped only when there is no function.
      ExactCover.reset();
      enable(realize, false);
      enable(projectSaves, false);
      enable({ChangeFunction, SaveFunction, SaveFunctionAs, ExportProject}, false);
      enable({OpenProject, OpenFunction, ButtonCanonical, ButtonLiteral}, true);
      break;
    case MainState::FunctionReady:
      enable(realize, true);
      enable(projectSaves, false);
      enable({ChangeFunction, SaveFunction, SaveFunctionAs}, true);
      Control(ExportProject).Enabled = false;
      // The tool-bar button of the representation not in use is disabled. Only the NoFunction
      // state enables both buttons again.
      if (representation != RepDecimal) Control(ButtonCanonical).Enabled = false;
      if (representation == RepDecimal) Control(ButtonLiteral).Enabled = false;
      break;
    case MainState::Realized:
      enable(realize, true);
      enable(projectSaves, true);
      enable({SaveFunction, SaveFunctionAs, ExportProject}, true);
      // ZoomPanel is hidden again in every state that shows a function, so it never appears.
      Control(ZoomPanel).Visible = false;
      break;
    case MainState::RealizationRefused:
      enable(projectSaves, false);
      Control(OpenProject).Enabled = true;
      Control(ZoomPanel).Visible = false;
      break;
    case MainState::ConstantFunction:
      enable(realize, false);
      enable(projectSaves, false);
      Control(OpenProject).Enabled = true;
      Control(ZoomPanel).Visible = false;
      break;
  }
  // A minimized function, constants included, can go out as a PLA file.
  Control(ExportPla).Enabled = state != MainState::NoFunction && !document_.FunctionText.empty();
  // Wherever there is a function, the view shows it, with the diagram once realized.
  Control(DiagramPanel).Visible = state != MainState::NoFunction;
  // ZoomLevel shows only while a diagram exists, since its caption is the diagram's grid unit.
  Control(ZoomLevel).Visible = state == MainState::Realized;
  // Without a diagram nothing is simulated, whether or not the function is shown.
  if (DiagramView != nullptr && state != MainState::Realized) DiagramView->ShowFunction();
}

// Falling back to FunctionReady disables the project saves and exports again until the function is
// realized anew.
void MainWindow::FunctionTextReplaced() {
  document_.FunctionModified = true;
  SetMainState(MainState::FunctionReady);
}

// Enabling the timer is what schedules the text to be cleared.
void MainWindow::ShowStatus(const std::string& text) {
  StatusText = text;
  StatusTimerEnabled = true;
}

// The interval is set back to 3000 and the timer is stopped along with the text.
void MainWindow::ClearStatus() {
  StatusTimerInterval = 3000;
  StatusText.clear();
  StatusTimerEnabled = false;
}

// Reports false when no progress dialog is attached.
bool MainWindow::RunInProgress() const { return Progress != nullptr && Progress->OperationRunning; }

// Closing the progress dialog is how a running operation is asked to stop. With nothing running,
// this does nothing.
void MainWindow::StopRun() {
  if (RunInProgress()) Progress->Close();
}

void MainWindow::ShowHelp() { ui_.OpenHelp(HelpFile); }

void MainWindow::ShowAboutBox() { ui_.ShowModal(platform::ModalWindow::AboutBox); }

// A false result from the print setup dialog is taken to mean that no printer is installed.
void MainWindow::SetUpPrinter() {
  if (!ui_.PrintSetupDialog(DiagramOnPaper)) {
    ui_.MessageBox(platform::Translate("velkarn::MainWindow", "No printer installed!   "),
                   platform::Translate("velkarn::MainWindow", "Warning!"), platform::Icon::Warning,
                   platform::Buttons::Ok);
  }
}

void MainWindow::CriticalErrorHandler() {
  ui_.MessageBox(
      platform::Translate("velkarn::MainWindow",
                          "Critical error occured! Application may behave unstable.\r\nSave the "
                          "project and restart the application"),
      platform::Translate("velkarn::MainWindow", "Error!"), platform::Icon::Error,
      platform::Buttons::Ok);
}

}  // namespace velkarn
