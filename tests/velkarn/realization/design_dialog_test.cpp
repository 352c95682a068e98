#include "velkarn/windows/design_dialog.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

using platform::Icon;
using platform::ModalResult;
using Sizes = std::array<bool, 4>;

// A function of v variables: x0 + x1 + ... + x(v-1); "1" for v = 0.
std::string FunctionOf(int v) {
  if (v == 0) return "1";
  std::string text;
  for (int k = 0; k < v; ++k) text += (k > 0 ? "+x" : "x") + std::to_string(k);
  return text;
}

class DesignDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog on the fourth page for a function of v variables.
  void OpenFourthPage(int v) {
    function.FunctionText = FunctionOf(v);
    form2.ChosenDesign.Structure = MultiplexerAndDemultiplexer;
    form2.FormShow();
  }

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  ProgramParts parts{ui, clock};
  FunctionDocument& function = parts.document;
  MainWindow& form1 = parts.mainWindow;
  DesignDialog& form2 = parts.designDialog;
};

TEST_F(DesignDialogTest, StartsWithTheInitialDesign) {
  const Design& d = form2.ChosenDesign;
  EXPECT_EQ(d.Structure, Multiplexer);
  EXPECT_EQ(d.MuxAddressInputs, 1);
  EXPECT_FALSE(d.UseGates);
  EXPECT_EQ(d.Gates, NandOnly);
  EXPECT_EQ(d.DmuxAddressInputs, 1);
  EXPECT_EQ(d.TreeAddressInputs, 1);
  EXPECT_EQ(d.MdMuxAddressInputs, 0);
  EXPECT_EQ(d.MdDmuxAddressInputs, 0);
  EXPECT_EQ(form2.Caption, "Design structure");
}

TEST_F(DesignDialogTest, FourthPageEnablesTheSizesThatShareAllVariables) {
  struct Case {
    int v;
    Sizes enabled;  // sizes 2, 4, 8, 16; the same in both groups
  };
  const Case cases[] = {
      {0, {false, false, false, false}}, {1, {false, false, false, false}},
      {2, {true, false, false, false}},  {5, {true, true, true, true}},
      {6, {false, true, true, true}},    {8, {false, false, false, true}},
      {9, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    form2.ChosenDesign.MdMuxAddressInputs = 2;
    form2.ChosenDesign.MdDmuxAddressInputs = 3;
    OpenFourthPage(c.v);
    EXPECT_EQ(form2.MdMuxEnabled, c.enabled) << c.v;
    EXPECT_EQ(form2.MdDmuxEnabled, c.enabled) << c.v;
    // A disabled button keeps its check, except where nothing is possible at all.
    const bool cleared = c.v == 0 || c.v > 8;
    EXPECT_EQ(form2.MdMuxSize(), cleared ? 0 : 2) << c.v;
    EXPECT_EQ(form2.MdDmuxSize(), cleared ? 0 : 3) << c.v;
  }
}

TEST_F(DesignDialogTest, SizesAreUpdatedWhenTheFourthPageIsSelected) {
  function.FunctionText = FunctionOf(9);
  form2.ChosenDesign.MdMuxAddressInputs = 4;
  form2.FormShow();
  EXPECT_EQ(form2.MdMuxSize(), 4);  // not on the fourth page: untouched
  form2.PageControl1Change(Demultiplexer);
  EXPECT_EQ(form2.MdMuxSize(), 4);
  form2.PageControl1Change(MultiplexerAndDemultiplexer);
  EXPECT_EQ(form2.MdMuxSize(), 0);
  EXPECT_EQ(form2.MdMuxEnabled, (Sizes{false, false, false, false}));
}

TEST_F(DesignDialogTest, AClickCompletesThePairOnceWithoutBouncing) {
  OpenFourthPage(6);
  form2.ClickMdMuxSize(2);  // "4"
  EXPECT_EQ(form2.MdMuxSize(), 2);
  EXPECT_EQ(form2.MdDmuxSize(), 4);  // "16"
  form2.ClickMdDmuxSize(3);          // "8"
  EXPECT_EQ(form2.MdDmuxSize(), 3);
  EXPECT_EQ(form2.MdMuxSize(), 3);  // "8"
  EXPECT_EQ(form2.ActiveSizeGroup, SizeGroup::Demultiplexer);

  // Sizes "2" are disabled for 6 variables: 6 - 1 = 5 address inputs are too many.
  form2.ClickMdMuxSize(1);
  EXPECT_EQ(form2.MdMuxSize(), 3);

  // A click raised on a button while the focus is in the other group does nothing.
  form2.GroupBoxMuxMDEnter();
  form2.ChosenDesign.MdDmuxAddressInputs = 2;
  form2.MdDmuxSizeChosen();
  EXPECT_EQ(form2.MdMuxSize(), 3);
}

TEST_F(DesignDialogTest, PairingOverFiveVariables) {
  OpenFourthPage(5);
  for (int m = 1; m <= 4; ++m) {
    form2.ClickMdMuxSize(m);
    EXPECT_EQ(form2.MdDmuxSize(), 5 - m) << m;
  }
}

TEST_F(DesignDialogTest, OkOnTheFourthPageNeedsAPossibleFunctionAndOneSize) {
  for (int v : {0, 1, 9}) {
    ui.messages.clear();
    OpenFourthPage(v);
    form2.AcceptDesign();
    ASSERT_EQ(ui.messages.size(), 1u) << v;
    EXPECT_EQ(ui.LastMessage().text,
              "Realization impossible in the multiplexer and demultiplexer structure.   ");
    EXPECT_EQ(ui.LastMessage().caption, "Information!");
    EXPECT_EQ(ui.LastMessage().icon, Icon::Information);
  }
  EXPECT_TRUE(ui.windowsClosed.empty());

  ui.messages.clear();
  OpenFourthPage(2);
  form2.ClearMdSizes();
  form2.AcceptDesign();
  EXPECT_EQ(ui.LastMessage().text, "Select the size of multiplexer and demultiplexer.   ");
  EXPECT_EQ(ui.LastMessage().caption, "Warning!");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Warning);
  EXPECT_TRUE(ui.windowsClosed.empty());

  form2.SetMdDmuxSize(1);  // one of the two suffices
  form2.AcceptDesign();
  ASSERT_EQ(ui.windowsClosed.size(), 1u);
  EXPECT_EQ(ui.windowsClosed[0], std::make_pair(std::string("DesignDialog"), ModalResult::Ok));
}

TEST_F(DesignDialogTest, OkResetsTheZoomAndMarksTheProjectModified) {
  DiagramEngine& form5 = parts.diagramEngine;
  form5.Zoom = 25;
  form1.Zoom = 25;
  for (StructureKind page : {Multiplexer, Demultiplexer, MultiplexerTree}) {
    function.FunctionText = "";  // no variables: still accepted on the first three pages
    form2.FormShow();
    form2.PageControl1Change(page);
    form2.FormKeyDown(13);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.windowsClosed.size(), 3u);
  EXPECT_EQ(form1.Zoom, 17);
  EXPECT_EQ(form5.Zoom, 17);
  EXPECT_EQ(function.ProjectModified, 1);
}

TEST_F(DesignDialogTest, CancelAndEscapeRestoreTheDesignAsShown) {
  form2.ChosenDesign.MdMuxAddressInputs = 0;
  form2.ChosenDesign.MdDmuxAddressInputs = 0;
  function.FunctionText = FunctionOf(6);
  form2.FormShow();
  const Design shown = form2.ChosenDesign;
  for (int key : {-1, 27}) {
    form2.PageControl1Change(MultiplexerAndDemultiplexer);
    form2.ClickMdMuxSize(3);
    form2.ChooseGates(true);
    form2.SetGates(AndOrNot);
    form2.SetMuxSizeItem(3);
    form2.SetTreeSizeItem(2);
    form2.SetDmuxSizeItem(1);
    ASSERT_NE(form2.ChosenDesign, shown);
    if (key < 0) {
      form2.CancelDesign();
    } else {
      form2.FormKeyDown(key);
    }
    EXPECT_EQ(form2.ChosenDesign, shown);
    EXPECT_FALSE(form2.RadioGatesEnabled);
    EXPECT_EQ(ui.windowsClosed.back().second, ModalResult::Cancel);
  }
  EXPECT_EQ(function.ProjectModified, 0);
}

TEST_F(DesignDialogTest, GatesFollowTheCheckBox) {
  form2.FormShow();
  EXPECT_FALSE(form2.RadioGatesEnabled);
  form2.ChooseGates(true);
  EXPECT_TRUE(form2.RadioGatesEnabled);
  form2.SetGates(NorOnly);
  form2.ChooseGates(false);
  EXPECT_FALSE(form2.RadioGatesEnabled);
  EXPECT_EQ(form2.Gates(), NorOnly);
  form2.ChosenDesign.UseGates = true;
  form2.FormShow();
  EXPECT_TRUE(form2.RadioGatesEnabled);
}

TEST_F(DesignDialogTest, SettersIgnoreSizesOutsideOneToFour) {
  form2.SetMdMuxSize(3);
  form2.SetMdMuxSize(0);
  form2.SetMdMuxSize(5);
  EXPECT_EQ(form2.MdMuxSize(), 3);
  form2.ClearMdSizes();
  EXPECT_EQ(form2.MdMuxSize(), 0);
  EXPECT_EQ(form2.MdDmuxSize(), 0);
}

TEST_F(DesignDialogTest, F1OpensTheHelpAndShowRunsTheWindow) {
  form1.HelpFile = "/opt/velkarn/help.hlp";
  form2.FormKeyDown(VK_F1);
  EXPECT_EQ(ui.helpOpened, (std::vector<std::string>{"/opt/velkarn/help.hlp"}));
  EXPECT_TRUE(ui.windowsClosed.empty());

  form2.ChosenDesign.MuxAddressInputs = 3;
  ui.modalHandlers["DesignDialog"] = [&] {
    EXPECT_EQ(form2.ShownDesign.MuxAddressInputs, 3);
    return ModalResult::Ok;
  };
  EXPECT_EQ(form2.ShowDesignDialog(), ModalResult::Ok);
}

}  // namespace
}  // namespace velkarn
