/*
 * Exercises the design dialog's model without widgets. Each test sets the fixture's function text
 * and the chosen design, calls OnShow to load them, then drives page changes, size clicks, keys
 * and the accept or cancel handlers. It checks the chosen design, the enabled size buttons and
 * what the scripted UI recorded as messages, closed windows or opened help. On the fourth page a
 * multiplexer with m address inputs pairs with a demultiplexer with d, where m + d equals the
 * variable count and each of m and d is from 1 to 4.
 */
#include "velkarn/windows/design_dialog.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

using platform::Icon;
using platform::ModalResult;
using Sizes = std::array<bool, 4>;

// A function of v variables: x0 + x1 + ... + x(v-1); "1" for v = 0.
std::string FunctionOf(int v) {
  // For v = 3 the loop builds "x0+x1+x2"; v = 0 needs the constant because the loop would leave
  // the text empty.
  if (v == 0) return "1";
  std::string text;
  for (int k = 0; k < v; ++k) text += (k > 0 ? "+x" : "x") + std::to_string(k);
  return text;
}

class DesignDialogTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  // Opens the dialog on the fourth page for a function of v variables.
  void OpenFourthPage(int v) {
    function.FunctionText = FunctionOf(v);
    // Setting the structure before OnShow is what opens the dialog on the fourth page, so OnShow
    // comes last to read both the text and the structure.
    designDialog.ChosenDesign.Structure = engine::MultiplexerAndDemultiplexer;
    designDialog.OnShow();
  }
};

TEST_F(DesignDialogTest, StartsWithTheInitialDesign) {
  const engine::Design& d = designDialog.ChosenDesign;
  EXPECT_EQ(d.Structure, engine::Multiplexer);
  EXPECT_EQ(d.MuxAddressInputs, 1);
  EXPECT_FALSE(d.UseGates);
  EXPECT_EQ(d.Gates, engine::NandOnly);
  EXPECT_EQ(d.DmuxAddressInputs, 1);
  EXPECT_EQ(d.TreeAddressInputs, 1);
  EXPECT_EQ(d.MdMuxAddressInputs, 0);
  EXPECT_EQ(d.MdDmuxAddressInputs, 0);
  EXPECT_EQ(designDialog.Caption, "Design structure");
}

TEST_F(DesignDialogTest, FourthPageEnablesTheSizesThatShareAllVariables) {
  struct Case {
    int v;
    Sizes enabled;  // sizes 2, 4, 8, 16; the same in both groups
  };
  // With m = index + 1, a size is enabled when its partner v - m lies in 1..4. For v = 6, index 0
  // would need a partner of 5 and stays off, while indices 1 to 3 pair with 4, 3 and 2. For v = 0,
  // 1 and 9 no pair exists.
  const Case cases[] = {
      {0, {false, false, false, false}}, {1, {false, false, false, false}},
      {2, {true, false, false, false}},  {5, {true, true, true, true}},
      {6, {false, true, true, true}},    {8, {false, false, false, true}},
      {9, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    // These are set again before each OnShow, so every case starts from checks 2 and 3 and shows
    // whether OnShow cleared them.
    designDialog.ChosenDesign.MdMuxAddressInputs = 2;
    designDialog.ChosenDesign.MdDmuxAddressInputs = 3;
    OpenFourthPage(c.v);
    EXPECT_EQ(designDialog.MdMuxEnabled, c.enabled) << c.v;
    EXPECT_EQ(designDialog.MdDmuxEnabled, c.enabled) << c.v;
    // A disabled button keeps its check, except where nothing is possible at all.
    const bool cleared = c.v == 0 || c.v > 8;
    EXPECT_EQ(designDialog.MdMuxSize(), cleared ? 0 : 2) << c.v;
    EXPECT_EQ(designDialog.MdDmuxSize(), cleared ? 0 : 3) << c.v;
  }
}

TEST_F(DesignDialogTest, SizesAreUpdatedWhenTheFourthPageIsSelected) {
  function.FunctionText = FunctionOf(9);
  designDialog.ChosenDesign.MdMuxAddressInputs = 4;
  designDialog.OnShow();
  EXPECT_EQ(designDialog.MdMuxSize(), 4);  // not on the fourth page: untouched
  designDialog.ChangePage(engine::Demultiplexer);
  EXPECT_EQ(designDialog.MdMuxSize(), 4);
  // Only entering the fourth page reruns the size check: with 9 variables no pair exists, so the
  // kept 4 is cleared and every button is disabled.
  designDialog.ChangePage(engine::MultiplexerAndDemultiplexer);
  EXPECT_EQ(designDialog.MdMuxSize(), 0);
  EXPECT_EQ(designDialog.MdMuxEnabled, (Sizes{false, false, false, false}));
}

TEST_F(DesignDialogTest, AClickCompletesThePairOnceWithoutBouncing) {
  OpenFourthPage(6);
  designDialog.ClickMdMuxSize(2);  // "4"
  EXPECT_EQ(designDialog.MdMuxSize(), 2);
  EXPECT_EQ(designDialog.MdDmuxSize(), 4);  // "16"
  designDialog.ClickMdDmuxSize(3);          // "8"
  EXPECT_EQ(designDialog.MdDmuxSize(), 3);
  EXPECT_EQ(designDialog.MdMuxSize(), 3);  // "8"
  // The group clicked last becomes the active one; setting the partner does not switch it back or
  // set the first group a second time.
  EXPECT_EQ(designDialog.ActiveSizeGroup, SizeGroup::Demultiplexer);

  // Sizes "2" are disabled for 6 variables: 6 - 1 = 5 address inputs are too many.
  designDialog.ClickMdMuxSize(1);
  EXPECT_EQ(designDialog.MdMuxSize(), 3);

  // A click raised on a button while the focus is in the other group does nothing.
  designDialog.EnterMuxSizes();
  // Writing the field directly and then calling the handler imitates the other group's button
  // event. The multiplexer group is active now, so the handler leaves the multiplexer size at 3.
  designDialog.ChosenDesign.MdDmuxAddressInputs = 2;
  designDialog.MdDmuxSizeChosen();
  EXPECT_EQ(designDialog.MdMuxSize(), 3);
}

TEST_F(DesignDialogTest, PairingOverFiveVariables) {
  OpenFourthPage(5);
  // For 5 variables every size is enabled, and m = 1..4 pairs with 4..1.
  for (int m = 1; m <= 4; ++m) {
    designDialog.ClickMdMuxSize(m);
    EXPECT_EQ(designDialog.MdDmuxSize(), 5 - m) << m;
  }
}

TEST_F(DesignDialogTest, OkOnTheFourthPageNeedsAPossibleFunctionAndOneSize) {
  // With 0, 1 or 9 variables no size is enabled on the fourth page, so Ok refuses with an
  // information box and closes nothing.
  for (int v : {0, 1, 9}) {
    ui.messages.clear();
    OpenFourthPage(v);
    designDialog.AcceptDesign();
    ASSERT_EQ(ui.messages.size(), 1u) << v;
    EXPECT_EQ(ui.LastMessage().text,
              "Realization impossible in the multiplexer and demultiplexer structure.   ");
    EXPECT_EQ(ui.LastMessage().caption, "Information!");
    EXPECT_EQ(ui.LastMessage().icon, Icon::Information);
  }
  EXPECT_TRUE(ui.windowsClosed.empty());

  ui.messages.clear();
  OpenFourthPage(2);
  // With 2 variables a pair exists, so only the missing choice is reported, as a warning.
  designDialog.ClearMdSizes();
  designDialog.AcceptDesign();
  EXPECT_EQ(ui.LastMessage().text, "Select the size of multiplexer and demultiplexer.   ");
  EXPECT_EQ(ui.LastMessage().caption, "Warning!");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Warning);
  EXPECT_TRUE(ui.windowsClosed.empty());

  designDialog.SetMdDmuxSize(1);  // one of the two suffices
  designDialog.AcceptDesign();
  ASSERT_EQ(ui.windowsClosed.size(), 1u);
  EXPECT_EQ(ui.windowsClosed[0],
            std::make_pair(platform::ModalWindow::DesignDialog, ModalResult::Ok));
}

TEST_F(DesignDialogTest, OkResetsTheZoomAndMarksTheProjectModified) {
  diagram.Zoom = 25;
  mainWindow.Zoom = 25;
  for (engine::StructureKind page :
       {engine::Multiplexer, engine::Demultiplexer, engine::MultiplexerTree}) {
    function.FunctionText = "";  // no variables: still accepted on the first three pages
    designDialog.OnShow();
    designDialog.ChangePage(page);
    designDialog.HandleKey(Key::Enter);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.windowsClosed.size(), 3u);
  // Both zooms go from 25 to 17, and each Enter on the first three pages counts as Ok and closes
  // the window.
  EXPECT_EQ(mainWindow.Zoom, 17);
  EXPECT_EQ(diagram.Zoom, 17);
  EXPECT_TRUE(function.ProjectModified);
}

TEST_F(DesignDialogTest, CancelAndEscapeRestoreTheDesignAsShown) {
  designDialog.ChosenDesign.MdMuxAddressInputs = 0;
  designDialog.ChosenDesign.MdDmuxAddressInputs = 0;
  function.FunctionText = FunctionOf(6);
  designDialog.OnShow();
  // This is the design as OnShow loaded it; both cancel and Escape must bring the chosen design
  // back to this copy.
  const engine::Design shown = designDialog.ChosenDesign;
  for (bool escape : {false, true}) {
    designDialog.ChangePage(engine::MultiplexerAndDemultiplexer);
    designDialog.ClickMdMuxSize(3);
    designDialog.ChooseGates(true);
    designDialog.SetGates(engine::AndOrNot);
    designDialog.SetMuxSizeItem(3);
    designDialog.SetTreeSizeItem(2);
    designDialog.SetDmuxSizeItem(1);
    // This checks that the edits really changed the design, so the restore check that follows
    // tests something.
    ASSERT_NE(designDialog.ChosenDesign, shown);
    if (escape) {
      designDialog.HandleKey(Key::Escape);
    } else {
      designDialog.CancelDesign();
    }
    EXPECT_EQ(designDialog.ChosenDesign, shown);
    EXPECT_FALSE(designDialog.GateFamiliesEnabled);
    EXPECT_EQ(ui.windowsClosed.back().second, ModalResult::Cancel);
  }
  // Neither way of leaving marks the project modified.
  EXPECT_FALSE(function.ProjectModified);
}

TEST_F(DesignDialogTest, GatesFollowTheCheckBox) {
  designDialog.OnShow();
  EXPECT_FALSE(designDialog.GateFamiliesEnabled);
  designDialog.ChooseGates(true);
  EXPECT_TRUE(designDialog.GateFamiliesEnabled);
  designDialog.SetGates(engine::NorOnly);
  designDialog.ChooseGates(false);
  EXPECT_FALSE(designDialog.GateFamiliesEnabled);
  // Unchecking only disables the gate families and keeps the chosen family. OnShow enables them
  // again from UseGates.
  EXPECT_EQ(designDialog.Gates(), engine::NorOnly);
  designDialog.ChosenDesign.UseGates = true;
  designDialog.OnShow();
  EXPECT_TRUE(designDialog.GateFamiliesEnabled);
}

TEST_F(DesignDialogTest, SettersIgnoreSizesOutsideOneToFour) {
  // 0 and 5 fall outside 1..4 and leave the earlier 3 as it is; only ClearMdSizes sets both groups
  // to 0.
  designDialog.SetMdMuxSize(3);
  designDialog.SetMdMuxSize(0);
  designDialog.SetMdMuxSize(5);
  EXPECT_EQ(designDialog.MdMuxSize(), 3);
  designDialog.ClearMdSizes();
  EXPECT_EQ(designDialog.MdMuxSize(), 0);
  EXPECT_EQ(designDialog.MdDmuxSize(), 0);
}

TEST_F(DesignDialogTest, F1OpensTheHelpAndShowRunsTheWindow) {
  mainWindow.HelpFile = "/opt/velkarn/help.hlp";
  // F1 opens the main window's HelpFile and leaves the dialog open.
  designDialog.HandleKey(Key::F1);
  EXPECT_EQ(ui.helpOpened, (std::vector<std::string>{"/opt/velkarn/help.hlp"}));
  EXPECT_TRUE(ui.windowsClosed.empty());

  designDialog.ChosenDesign.MuxAddressInputs = 3;
  // The handler stands in for the modal run: it finds ShownDesign already holding the chosen 3,
  // and its result is what ShowDesignDialog returns.
  ui.modalHandlers[platform::ModalWindow::DesignDialog] = [&] {
    EXPECT_EQ(designDialog.ShownDesign.MuxAddressInputs, 3);
    return ModalResult::Ok;
  };
  EXPECT_EQ(designDialog.ShowDesignDialog(), ModalResult::Ok);
}

}  // namespace
}  // namespace velkarn
