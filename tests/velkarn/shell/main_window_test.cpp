/*
 * Tests the main window model without drawing a window. Each state set through SetMainState is
 * checked against a table of expected Enabled or Visible flags. Separate cases cover the entry
 * buttons, PLA export, a replaced function text, start-up, the status timer, help, printer setup
 * and the critical-error message. The fixture supplies mainWindow, the function document it reads
 * and a scripted ui that records help requests and message boxes. Each test sets document fields
 * first, then calls the window, then reads controls or recorded messages.
 */
#include "velkarn/windows/main_window.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

// One row of kStateTable: the control to check, which of its two flags the state governs, and one
// cell for each column of kStates.
struct Item {
  const char* name;
  MainControl control;
  bool visibility;  // the state governs Visible rather than Enabled
  // For the states of kStates: '1' on or shown, '0' off or hidden, '-' unchanged.
  const char* cells;
};

// Gives the expected flag after SetMainState for each control. Each cells string has five
// characters, one for each entry of kStates in the same order. So "011-0" means off in NoFunction,
// on in FunctionReady and Realized, left alone in RealizationRefused and off in ConstantFunction.
const Item kStateTable[] = {
    {"Realization", MainControl::Realization, false, "011-0"},
    {"ButtonRealize", MainControl::ButtonRealize, false, "011-0"},
    {"CompareStructures", MainControl::CompareStructures, false, "011-0"},
    {"ChangeFunction", MainControl::ChangeFunction, false, "01---"},
    {"SaveFunction", MainControl::SaveFunction, false, "011--"},
    {"SaveFunctionAs", MainControl::SaveFunctionAs, false, "011--"},
    {"SaveProject", MainControl::SaveProject, false, "00100"},
    {"SaveProjectAs", MainControl::SaveProjectAs, false, "00100"},
    {"Print", MainControl::Print, false, "00100"},
    {"PrintSetup", MainControl::PrintSetup, false, "00100"},
    {"ExportDiagram", MainControl::ExportDiagram, false, "00100"},
    {"ExportProject", MainControl::ExportProject, false, "001--"},
    {"ExportVerilog", MainControl::ExportVerilog, false, "00100"},
    {"ExportBlif", MainControl::ExportBlif, false, "00100"},
    // Without a minimized text there is no function to export (see below).
    {"ExportPla", MainControl::ExportPla, false, "00000"},
    {"OpenProject", MainControl::OpenProject, false, "1--11"},
    {"OpenFunction", MainControl::OpenFunction, false, "1----"},
    {"ButtonSave", MainControl::ButtonSave, false, "00100"},
    {"ButtonZoomIn", MainControl::ButtonZoomIn, false, "00100"},
    {"ButtonZoomOut", MainControl::ButtonZoomOut, false, "00100"},
    {"ButtonPrint", MainControl::ButtonPrint, false, "00100"},
    {"ButtonSimulate", MainControl::ButtonSimulate, false, "00100"},
    // The view shows the function wherever there is one, its diagram once realized.
    {"DiagramPanel", MainControl::DiagramPanel, true, "01111"},
    {"ZoomLevel", MainControl::ZoomLevel, true, "00100"},
    {"ZoomPanel", MainControl::ZoomPanel, true, "--000"},
    // Never governed by the state.
    {"NewProject", MainControl::NewProject, false, "-----"},
    {"NewFunction", MainControl::NewFunction, false, "-----"},
    {"NewCanonicalRepresentation", MainControl::NewCanonicalRepresentation, false, "-----"},
    {"NewLiteralRepresentation", MainControl::NewLiteralRepresentation, false, "-----"},
    {"Exit", MainControl::Exit, false, "-----"},
    {"Help", MainControl::Help, false, "-----"},
    {"About", MainControl::About, false, "-----"},
    {"ButtonNew", MainControl::ButtonNew, false, "-----"},
    {"ButtonOpen", MainControl::ButtonOpen, false, "-----"},
    {"ImportPla", MainControl::ImportPla, false, "-----"},
};

// Sets the column order for every cells string and for kStateNames; the three arrays must stay
// aligned by index.
const MainState kStates[] = {MainState::NoFunction, MainState::FunctionReady, MainState::Realized,
                             MainState::RealizationRefused, MainState::ConstantFunction};
// Names used only in failure messages, indexed by the same column as kStates.
const char* const kStateNames[] = {"NoFunction", "FunctionReady", "Realized", "RealizationRefused",
                                   "ConstantFunction"};

// Combines gtest with the program fixture so each test reaches mainWindow, function and ui
// directly.
class MainWindowTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  // Sets both flags of every table control, plus the two entry buttons the table leaves out, to
  // one value. This gives a known baseline, so a flag SetMainState leaves alone can be told apart
  // from one it sets.
  void SetEveryItem(bool on) {
    for (const Item& item : kStateTable) {
      mainWindow.Control(item.control) = ControlState{on, on};
    }
    mainWindow.Control(MainControl::ButtonCanonical) = ControlState{on, on};
    mainWindow.Control(MainControl::ButtonLiteral) = ControlState{on, on};
  }
};

// Runs each state from both baselines: a '-' cell must keep the baseline, a '0' or '1' cell must
// hold whatever the baseline was, and the flag the row does not govern must not move.
TEST_F(MainWindowTest, SetMainStateSetsExactlyTheItemsOfItsTable) {
  for (int column = 0; column < 5; ++column) {
    for (bool baseline : {false, true}) {
      SetEveryItem(baseline);
      mainWindow.SetMainState(kStates[column]);
      for (const Item& item : kStateTable) {
        const ControlState& state = mainWindow.Control(item.control);
        bool value = item.visibility ? state.Visible : state.Enabled;
        bool other = item.visibility ? state.Enabled : state.Visible;
        char cell = item.cells[column];
        // For example, cell '-' with baseline true expects true, while cell '0' with baseline true
        // expects false.
        bool expected = cell == '-' ? baseline : cell == '1';
        EXPECT_EQ(value, expected)
            << item.name << " in state " << kStateNames[column] << " from " << baseline;
        // Catches SetMainState writing Visible where only Enabled is governed, or the reverse.
        EXPECT_EQ(other, baseline) << item.name << " in state " << kStateNames[column];
      }
    }
  }
}

// A minimized function, a constant one too, can be exported as a PLA file wherever the
// window holds it.
TEST_F(MainWindowTest, ExportFunctionAsPlaNeedsAMinimizedText) {
  // A product-term text and the constant "1" must give the same result in every state.
  for (const char* text : {"x1~x0", "1"}) {
    function.FunctionText = text;
    for (int column = 0; column < 5; ++column) {
      // The baseline alternates by column, true for columns 0, 2 and 4. So NoFunction must switch
      // the export off from on, and FunctionReady and RealizationRefused must switch it on from
      // off, not merely leave it.
      SetEveryItem(column % 2 == 0);
      mainWindow.SetMainState(kStates[column]);
      EXPECT_EQ(mainWindow.Control(MainControl::ExportPla).Enabled, column != 0)
          << text << " in state " << kStateNames[column];
    }
  }
}

// Another cover of the function (from the map) leaves the drawn circuit behind: the
// commands of a realized project go, Realization stays, and the function is due a save.
TEST_F(MainWindowTest, AReplacedFunctionTextDropsTheRealizedState) {
  // The window starts Realized with an unmodified function, so every change the assertions see
  // comes from FunctionTextReplaced.
  function.FunctionText = "x2x1+~x2~x0+~x1x0";
  function.FunctionModified = false;
  mainWindow.SetMainState(MainState::Realized);
  mainWindow.FunctionTextReplaced();
  EXPECT_TRUE(function.FunctionModified);
  EXPECT_TRUE(mainWindow.Control(MainControl::Realization).Enabled);
  // These are commands of a realized project; all must end disabled, though Realized enabled them.
  for (MainControl saved : {MainControl::SaveProject, MainControl::ExportDiagram,
                            MainControl::ButtonSimulate, MainControl::Print}) {
    EXPECT_FALSE(mainWindow.Control(saved).Enabled) << static_cast<int>(saved);
  }
  // The zoom level, visible in Realized, is hidden again.
  EXPECT_FALSE(mainWindow.Control(MainControl::ZoomLevel).Visible);
}

TEST_F(MainWindowTest, EntryButtonsFollowTheRepresentation) {
  using enum MainState;
  // Each case sets a baseline and a representation, then states the Enabled flags SetMainState
  // must leave on the two entry buttons.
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
  // The FunctionReady rows show the rule: the button that does not match the representation goes
  // off (literal for RepDecimal, canonical for RepLiteral or RepNone), while the matching one
  // keeps its baseline. NoFunction turns both on even from false.
  for (const Case& c : cases) {
    SetEveryItem(c.baseline);
    function.Representation = c.representation;
    mainWindow.SetMainState(c.state);
    EXPECT_EQ(mainWindow.Control(MainControl::ButtonCanonical).Enabled, c.canonical)
        << "case " << &c - cases << " rep " << c.representation;
    EXPECT_EQ(mainWindow.Control(MainControl::ButtonLiteral).Enabled, c.literal)
        << "case " << &c - cases << " rep " << c.representation;
  }
}

TEST_F(MainWindowTest, StartShowsUntitledWithOnlyTheOpeningCommands) {
  // Stale file names are set first so the test can show that OnShow clears them.
  function.FunctionFileName = "old.vkf";
  function.ProjectFilePath = "/tmp/old.vkp";
  // Prepare takes the program directory with its trailing slash; the help file path is that
  // directory followed by help.hlp, as checked below.
  mainWindow.Prepare("/opt/velkarn/");
  mainWindow.OnShow();
  EXPECT_EQ(mainWindow.Caption, "Velkarn (Untitled)");
  EXPECT_EQ(mainWindow.HelpFile, "/opt/velkarn/help.hlp");
  EXPECT_TRUE(mainWindow.Control(MainControl::OpenProject).Enabled);
  EXPECT_TRUE(mainWindow.Control(MainControl::OpenFunction).Enabled);
  EXPECT_TRUE(mainWindow.Control(MainControl::ButtonCanonical).Enabled);
  EXPECT_TRUE(mainWindow.Control(MainControl::ButtonLiteral).Enabled);
  EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled);
  EXPECT_FALSE(mainWindow.Control(MainControl::SaveFunction).Enabled);
  EXPECT_FALSE(mainWindow.Control(MainControl::DiagramPanel).Visible);
  EXPECT_FALSE(
      mainWindow.Control(MainControl::ZoomPanel).Visible);  // the zoom strip, shown by no state
  EXPECT_TRUE(function.FunctionFileName.empty());
  EXPECT_TRUE(function.ProjectFilePath.empty());
}

TEST_F(MainWindowTest, StatusMessageIsClearedByTheTimer) {
  // Clearing first gives a stopped timer, whatever state the fixture left.
  mainWindow.ClearStatus();
  EXPECT_FALSE(mainWindow.StatusTimerEnabled);
  mainWindow.ShowStatus("File saved!");
  EXPECT_EQ(mainWindow.StatusText, "File saved!");
  EXPECT_TRUE(mainWindow.StatusTimerEnabled);
  mainWindow.ClearStatus();
  EXPECT_EQ(mainWindow.StatusText, "");
  EXPECT_FALSE(mainWindow.StatusTimerEnabled);
  // The interval is still 3000 after clearing, so ClearStatus stops the timer without changing its
  // interval.
  EXPECT_EQ(mainWindow.StatusTimerInterval, 3000);
}

TEST_F(MainWindowTest, HelpKeyAndPrinterSetupAndCriticalErrors) {
  mainWindow.Prepare("/opt/velkarn/");
  mainWindow.ShowHelp();
  EXPECT_EQ(ui.helpOpened, (std::vector<std::string>{"/opt/velkarn/help.hlp"}));

  // With a printer available, setup shows no message.
  mainWindow.SetUpPrinter();
  EXPECT_TRUE(ui.messages.empty());
  // Now the scripted ui reports no printer, and the warning text is compared exactly, trailing
  // spaces included.
  ui.printerInstalled = false;
  mainWindow.SetUpPrinter();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No printer installed!   ");
  EXPECT_EQ(ui.messages[0].caption, "Warning!");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);

  // LastMessage is read because the earlier warning is still recorded.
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
