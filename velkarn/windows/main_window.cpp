#include "velkarn/windows/main_window.h"

#include "platform/ports/ui.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"

namespace velkarn {

namespace {

void Enable(bool on, std::initializer_list<ControlState*> items) {
  for (ControlState* item : items) item->Enabled = on;
}

}  // namespace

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

void MainWindow::Prepare(const std::string& programDirectory) {
  HelpFile = programDirectory + "help.hlp";
  Caption = "Velkarn (Untitled)";
  SetMainState(MainState::NoFunction);
}

void MainWindow::OnShow() {
  FunctionDocument& function = document_;
  function.FunctionFilePath.clear();
  function.ProjectFilePath.clear();
  function.FunctionFileName.clear();
  function.ProjectFileName.clear();
}

void MainWindow::SetMainState(MainState state) {
  const RepresentationKind representation = document_.Representation;
  ControlState* realize[] = {&Realization, &ButtonRealize, &CompareStructures};
  ControlState* projectSaves[] = {&SaveProject,   &SaveProjectAs, &Print,        &PrintSetup,
                                  &ExportDiagram, &ButtonSave,    &ButtonZoomIn, &ButtonZoomOut,
                                  &ButtonPrint,   &ButtonSimulate};
  auto setAll = [](auto& items, bool on) {
    for (ControlState* item : items) item->Enabled = on;
  };
  switch (state) {
    case MainState::NoFunction:
      ExactCover.reset();
      setAll(realize, false);
      setAll(projectSaves, false);
      Enable(false, {&ChangeFunction, &SaveFunction, &SaveFunctionAs, &ExportProject});
      Enable(true, {&OpenProject, &OpenFunction, &ButtonCanonical, &ButtonLiteral});
      break;
    case MainState::FunctionReady:
      setAll(realize, true);
      setAll(projectSaves, false);
      Enable(true, {&ChangeFunction, &SaveFunction, &SaveFunctionAs});
      ExportProject.Enabled = false;
      if (representation != RepDecimal) ButtonCanonical.Enabled = false;
      if (representation == RepDecimal) ButtonLiteral.Enabled = false;
      break;
    case MainState::Realized:
      setAll(realize, true);
      setAll(projectSaves, true);
      Enable(true, {&SaveFunction, &SaveFunctionAs, &ExportProject});
      ZoomPanel.Visible = false;
      break;
    case MainState::RealizationRefused:
      setAll(projectSaves, false);
      OpenProject.Enabled = true;
      ZoomPanel.Visible = false;
      break;
    case MainState::ConstantFunction:
      setAll(realize, false);
      setAll(projectSaves, false);
      OpenProject.Enabled = true;
      ZoomPanel.Visible = false;
      break;
  }
  // Wherever there is a function, the view shows it, with the diagram once realized.
  DiagramPanel.Visible = state != MainState::NoFunction;
  ZoomLevel.Visible = state == MainState::Realized;
  if (DiagramView != nullptr && DiagramPanel.Visible && state != MainState::Realized)
    DiagramView->ShowFunction();
}

void MainWindow::ShowStatus(const std::string& text) {
  StatusText = text;
  StatusTimerEnabled = true;
}

void MainWindow::ClearStatus() {
  StatusTimerInterval = 3000;
  StatusText.clear();
  StatusTimerEnabled = false;
}

void MainWindow::ShowHelp() { ui_.OpenHelp(HelpFile); }

void MainWindow::ShowAboutBox() { ui_.ShowModal("AboutBox"); }

void MainWindow::SetUpPrinter() {
  if (!ui_.PrintSetupDialog()) {
    ui_.MessageBox("No printer installed!   ", "Warning!", platform::Icon::Warning,
                   platform::Buttons::Ok);
  }
}

void MainWindow::CriticalErrorHandler() {
  ui_.MessageBox(
      "Critical error occured! Application may behave unstable.\r\nSave the project and restart "
      "the application",
      "Error!", platform::Icon::Error, platform::Buttons::Ok);
}

}  // namespace velkarn
