#include "velkarn/windows/main_window.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

using Member = ControlState MainWindow::*;

struct Item {
  const char* name;
  Member member;
  bool visibility;  // the state governs Visible rather than Enabled
  // For the states of kStates: '1' on or shown, '0' off or hidden, '-' unchanged.
  const char* cells;
};

const Item kStateTable[] = {
    {"designRealization", &MainWindow::Realization, false, "011-0"},
    {"realizeButton", &MainWindow::ButtonRealize, false, "011-0"},
    {"compareStructures", &MainWindow::CompareStructures, false, "011-0"},
    {"changeFunction", &MainWindow::ChangeFunction, false, "01---"},
    {"saveFunction", &MainWindow::SaveFunction, false, "011--"},
    {"saveFunctionAs", &MainWindow::SaveFunctionAs, false, "011--"},
    {"saveProject", &MainWindow::SaveProject, false, "00100"},
    {"saveProjectAs", &MainWindow::SaveProjectAs, false, "00100"},
    {"printProject", &MainWindow::Print, false, "00100"},
    {"printSetup", &MainWindow::PrintSetup, false, "00100"},
    {"exportDiagram", &MainWindow::ExportDiagram, false, "00100"},
    {"exportProject", &MainWindow::ExportProject, false, "001--"},
    {"openProject", &MainWindow::OpenProject, false, "1--11"},
    {"openFunction", &MainWindow::OpenFunction, false, "1----"},
    {"saveProjectButton", &MainWindow::ButtonSave, false, "00100"},
    {"zoomInButton", &MainWindow::ButtonZoomIn, false, "00100"},
    {"zoomOutButton", &MainWindow::ButtonZoomOut, false, "00100"},
    {"printButton", &MainWindow::ButtonPrint, false, "00100"},
    {"simulateButton", &MainWindow::ButtonSimulate, false, "00100"},
    // The view shows the function wherever there is one, its diagram once realized.
    {"diagramPanel", &MainWindow::DiagramPanel, true, "01111"},
    {"zoomLevel", &MainWindow::ZoomLevel, true, "00100"},
    {"zoomPanel", &MainWindow::ZoomPanel, true, "--000"},
    // Never governed by the state.
    {"newProject", &MainWindow::NewProject, false, "-----"},
    {"newFunction", &MainWindow::NewFunction, false, "-----"},
    {"newCanonicalRepresentation", &MainWindow::NewCanonicalRepresentation, false, "-----"},
    {"newLiteralRepresentation", &MainWindow::NewLiteralRepresentation, false, "-----"},
    {"exit", &MainWindow::Exit, false, "-----"},
    {"programHelp", &MainWindow::Help, false, "-----"},
    {"about", &MainWindow::About, false, "-----"},
    {"newProjectButton", &MainWindow::ButtonNew, false, "-----"},
    {"openProjectButton", &MainWindow::ButtonOpen, false, "-----"},
};

const MainState kStates[] = {MainState::NoFunction, MainState::FunctionReady, MainState::Realized,
                             MainState::RealizationRefused, MainState::ConstantFunction};
const char* const kStateNames[] = {"NoFunction", "FunctionReady", "Realized", "RealizationRefused",
                                   "ConstantFunction"};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetEveryItem(bool on) {
    for (const Item& item : kStateTable) {
      (mainWindow.*item.member).Enabled = on;
      (mainWindow.*item.member).Visible = on;
    }
    mainWindow.ButtonCanonical = mainWindow.ButtonLiteral = ControlState{on, on};
  }

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  ProgramParts parts{ui, clock};
  FunctionDocument& function = parts.document;
  MainWindow& mainWindow = parts.mainWindow;
};

TEST_F(MainWindowTest, SetMainStateSetsExactlyTheItemsOfItsTable) {
  for (int column = 0; column < 5; ++column) {
    for (bool baseline : {false, true}) {
      SetEveryItem(baseline);
      mainWindow.SetMainState(kStates[column]);
      for (const Item& item : kStateTable) {
        const ControlState& state = mainWindow.*item.member;
        bool value = item.visibility ? state.Visible : state.Enabled;
        bool other = item.visibility ? state.Enabled : state.Visible;
        char cell = item.cells[column];
        bool expected = cell == '-' ? baseline : cell == '1';
        EXPECT_EQ(value, expected)
            << item.name << " in state " << kStateNames[column] << " from " << baseline;
        EXPECT_EQ(other, baseline) << item.name << " in state " << kStateNames[column];
      }
    }
  }
}

TEST_F(MainWindowTest, EntryButtonsFollowTheRepresentation) {
  using enum MainState;
  struct Case {
    MainState state;
    RepresentationKind representation;
    bool baseline;
    bool canonical, literal;
  } cases[] = {
      {NoFunction, RepDecimal, false, true, true},
      {FunctionReady, RepDecimal, true, true, false},
      {FunctionReady, RepDecimal, false, false, false},
      {FunctionReady, RepLiteral, true, false, true},
      {FunctionReady, RepNone, true, false, true},
      {Realized, RepLiteral, false, false, false},
      {RealizationRefused, RepDecimal, true, true, true},
      {ConstantFunction, RepLiteral, false, false, false},
  };
  for (const Case& c : cases) {
    SetEveryItem(c.baseline);
    function.Representation = c.representation;
    mainWindow.SetMainState(c.state);
    EXPECT_EQ(mainWindow.ButtonCanonical.Enabled, c.canonical)
        << "case " << &c - cases << " rep " << c.representation;
    EXPECT_EQ(mainWindow.ButtonLiteral.Enabled, c.literal)
        << "case " << &c - cases << " rep " << c.representation;
  }
}

TEST_F(MainWindowTest, StartShowsUntitledWithOnlyTheOpeningCommands) {
  function.FunctionFileName = "old.vkf";
  function.ProjectFilePath = "/tmp/old.vkp";
  mainWindow.Prepare("/opt/velkarn/");
  mainWindow.OnShow();
  EXPECT_EQ(mainWindow.Caption, "Velkarn (Untitled)");
  EXPECT_EQ(mainWindow.HelpFile, "/opt/velkarn/help.hlp");
  EXPECT_TRUE(mainWindow.OpenProject.Enabled);
  EXPECT_TRUE(mainWindow.OpenFunction.Enabled);
  EXPECT_TRUE(mainWindow.ButtonCanonical.Enabled);
  EXPECT_TRUE(mainWindow.ButtonLiteral.Enabled);
  EXPECT_FALSE(mainWindow.Realization.Enabled);
  EXPECT_FALSE(mainWindow.SaveFunction.Enabled);
  EXPECT_FALSE(mainWindow.DiagramPanel.Visible);
  EXPECT_FALSE(mainWindow.ZoomPanel.Visible);  // the zoom strip, shown by no state
  EXPECT_TRUE(function.FunctionFileName.empty());
  EXPECT_TRUE(function.ProjectFilePath.empty());
}

TEST_F(MainWindowTest, StatusMessageIsClearedByTheTimer) {
  mainWindow.ClearStatus();
  EXPECT_FALSE(mainWindow.StatusTimerEnabled);
  mainWindow.ShowStatus("File saved!");
  EXPECT_EQ(mainWindow.StatusText, "File saved!");
  EXPECT_TRUE(mainWindow.StatusTimerEnabled);
  mainWindow.ClearStatus();
  EXPECT_EQ(mainWindow.StatusText, "");
  EXPECT_FALSE(mainWindow.StatusTimerEnabled);
  EXPECT_EQ(mainWindow.StatusTimerInterval, 3000);
}

TEST_F(MainWindowTest, HelpKeyAndPrinterSetupAndCriticalErrors) {
  mainWindow.Prepare("/opt/velkarn/");
  mainWindow.ShowHelp();
  EXPECT_EQ(ui.helpOpened, (std::vector<std::string>{"/opt/velkarn/help.hlp"}));

  mainWindow.SetUpPrinter();
  EXPECT_TRUE(ui.messages.empty());
  ui.printerInstalled = false;
  mainWindow.SetUpPrinter();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No printer installed!   ");
  EXPECT_EQ(ui.messages[0].caption, "Warning!");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);

  mainWindow.CriticalErrorHandler();
  EXPECT_EQ(ui.LastMessage().text,
            "Critical error occured! Application may behave unstable.\r\nSave the project and "
            "restart the application");
  EXPECT_EQ(ui.LastMessage().caption, "Error!");
  EXPECT_EQ(ui.LastMessage().icon, platform::Icon::Error);
  EXPECT_EQ(ui.LastMessage().buttons, platform::Buttons::Ok);
}

}  // namespace
}  // namespace velkarn
