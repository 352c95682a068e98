/*
 * Exercises the logic of the structure comparison dialog over a scripted UI, with no real windows.
 * Each test starts from a three-variable function. Compare installs a modal handler that runs the
 * test's actions while the dialog is open and returns the result of the last window closed, or
 * Cancel if none was closed. The tests check that choosing a row writes its design into the design
 * dialog and realizes it, that a refused row cannot be chosen, how sorting and cheapest marking
 * behave, and that a constant function gets a message instead of the dialog.
 */
#include "velkarn/windows/compare_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

using platform::ModalResult;

// Base classes are constructed first, so ui and parts exist when the constructor body runs.
class CompareDialogTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  // A function of three variables entered and ready to realize.
  CompareDialogTest() {
    parts.document.FunctionText = "x2x1+x0";
    // The main state is set directly rather than reached through the entry dialog.
    parts.mainWindow.SetMainState(MainState::FunctionReady);
  }

  // Runs the command; `inDialog` acts while the dialog is open.
  void Compare(std::function<void(CompareDialog&)> inDialog) {
    // inDialog is captured by value because the handler runs later, when ShowStructureComparison
    // opens the modal.
    ui.modalHandlers[CompareDialog::kWindow] = [this, inDialog] {
      inDialog(dialog);
      // ui records every closed window with its result, so the last entry shows whether the
      // actions closed the dialog with Ok.
      return ui.windowsClosed.empty() ? ModalResult::Cancel : ui.windowsClosed.back().second;
    };
    parts.mainWindow.ShowStructureComparison();
  }

  // The shown row of the design that `matches`.
  std::size_t ShownRowOf(const std::function<bool(const engine::Design&)>& matches) const {
    // Rows are searched in shown order, so the index returned is a position in Order and holds
    // only until the next sort.
    for (std::size_t k = 0; k < dialog.Order.size(); ++k) {
      if (matches(dialog.ShownRow(k).Choice)) return k;
    }
    // When nothing matches, a failure is recorded and row 0 is returned so the test can go on.
    ADD_FAILURE() << "no such row";
    return 0;
  }

  // This refers to the fixture's own dialog, so the tests and the handler see the same state.
  CompareDialog& dialog = parts.compareDialog;
};

TEST_F(CompareDialogTest, ChoosingARowRealizesItAsTheDesignDialogWould) {
  // Another structure's size and the gate family are set first, to show that choosing a tree row
  // replaces only the tree's fields.
  engine::Design& design = parts.designDialog.ChosenDesign;
  design.DmuxAddressInputs = 2;
  design.Gates = engine::NorOnly;
  // Zoom starts at 25 so the reset to 17 after realizing can be seen.
  parts.mainWindow.Zoom = 25;
  Compare([this](CompareDialog& d) {
    EXPECT_EQ(d.FunctionLabel, "Function: x2x1+x0");
    // The three-variable function yields 20 candidate rows.
    EXPECT_EQ(d.Rows.size(), 20u);
    d.SelectRow(ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::MultiplexerTree && c.TreeAddressInputs == 1;
    }));
    EXPECT_TRUE(d.ChooseEnabled);
    d.ChooseSelected();
  });
  EXPECT_EQ(ui.windowsClosed.back(), std::make_pair(CompareDialog::kWindow, ModalResult::Ok));
  EXPECT_EQ(design.Structure, engine::MultiplexerTree);
  EXPECT_EQ(design.TreeAddressInputs, 1);
  EXPECT_EQ(design.DmuxAddressInputs, 2) << "other structures keep their sizes";
  EXPECT_EQ(design.Gates, engine::NorOnly);
  EXPECT_EQ(parts.mainWindow.StructureName, "Multiplexer Tree");
  EXPECT_EQ(parts.mainWindow.Zoom, 17);
  EXPECT_TRUE(parts.document.ProjectModified);
  EXPECT_TRUE(parts.mainWindow.Control(MainControl::SaveProject).Enabled) << "realized";
  // The realized tree has two elements.
  EXPECT_EQ(parts.diagramEngine.Circuit.ElementCount, 2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CompareDialogTest, GateRowsChooseTheirFamilyAndPairsBothSizes) {
  Compare([this](CompareDialog& d) {
    d.SelectRow(ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::Multiplexer && c.UseGates && c.Gates == engine::AndOrNot &&
             c.MuxAddressInputs == 1;
    }));
    d.ChooseSelected();
  });
  EXPECT_EQ(parts.mainWindow.StructureName, "Multiplexer and Gates");
  EXPECT_EQ(parts.designDialog.ChosenDesign.Gates, engine::AndOrNot);
  EXPECT_TRUE(parts.designDialog.ChosenDesign.UseGates);

  // The record is cleared so the second run sees only its own closing.
  ui.windowsClosed.clear();
  Compare([this](CompareDialog& d) {
    d.SelectRow(ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::MultiplexerAndDemultiplexer && c.MdMuxAddressInputs == 2;
    }));
    d.ChooseSelected();
  });
  EXPECT_EQ(parts.mainWindow.StructureName, "Multiplexer and Demultiplexer");
  EXPECT_EQ(parts.designDialog.ChosenDesign.MdMuxAddressInputs, 2);
  // The pair row sets both sizes: 2 multiplexer address inputs and 1 demultiplexer address input
  // make the 3 the function's variables need.
  EXPECT_EQ(parts.designDialog.ChosenDesign.MdDmuxAddressInputs, 1);
  EXPECT_EQ(parts.designDialog.ChosenDesign.Gates, engine::AndOrNot) << "kept for the next time";
}

TEST_F(CompareDialogTest, ARefusedRowCannotBeChosenAndClosingChangesNothing) {
  const engine::Design before = parts.designDialog.ChosenDesign;
  Compare([this](CompareDialog& d) {
    d.SelectRow(ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::Demultiplexer && c.DmuxAddressInputs == 1;
    }));
    // Choose is disabled on the refused row, and calling ChooseSelected anyway leaves the dialog
    // open.
    EXPECT_FALSE(d.ChooseEnabled);
    d.ChooseSelected();
    EXPECT_TRUE(ui.windowsClosed.empty()) << "the dialog stays open";
    // Closing without choosing leaves the design, the modified flag and the structure name as they
    // were.
    d.CloseDialog();
  });
  EXPECT_EQ(parts.designDialog.ChosenDesign, before);
  EXPECT_FALSE(parts.document.ProjectModified);
  EXPECT_FALSE(parts.mainWindow.Control(MainControl::SaveProject).Enabled);
  EXPECT_EQ(parts.mainWindow.StructureName, "");
}

TEST_F(CompareDialogTest, SortingKeepsTheSelectionAndTheCheapestFollowTheChosenCost) {
  Compare([this](CompareDialog& d) {
    // Packages is the cost that marks the cheapest rows at first.
    EXPECT_EQ(d.CheapestBy, engine::CompareColumn::Packages);
    const std::size_t tree = ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::MultiplexerTree && c.TreeAddressInputs == 1;
    });
    d.SelectRow(tree);
    const engine::Design selected = d.ShownRow(tree).Choice;
    // The first sort on a column is ascending and the second reverses it; in both orders the
    // selection follows the chosen design, not the row index.
    d.SortBy(engine::CompareColumn::Depth);
    EXPECT_TRUE(d.SortAscending);
    EXPECT_EQ(d.ShownRow(*d.Selected).Choice, selected);
    // Ascending depth: realizable rows first, the shallowest on top, refused rows last.
    EXPECT_EQ(d.Cell(0, engine::CompareColumn::Depth), "1");
    // In ascending order the refused rows are last.
    EXPECT_FALSE(d.ShownRow(d.Order.size() - 1).Realizable);
    d.SortBy(engine::CompareColumn::Depth);
    EXPECT_FALSE(d.SortAscending);
    EXPECT_EQ(d.ShownRow(*d.Selected).Choice, selected);
    EXPECT_EQ(d.Cell(0, engine::CompareColumn::Depth), "3");

    // By packages one multiplexer of 4 or 8 inputs is cheapest; by inverters every
    // row without one.
    const std::size_t mux8 = ShownRowOf([](const engine::Design& c) {
      return c.Structure == engine::Multiplexer && !c.UseGates && c.MuxAddressInputs == 3;
    });
    EXPECT_TRUE(d.IsCheapest(mux8));
    EXPECT_FALSE(d.IsCheapest(*d.Selected));
    // Switching the cost to inverters makes the selected tree row one of the cheapest.
    d.ChooseCheapestBy(engine::CompareColumn::Inverters);
    EXPECT_TRUE(d.IsCheapest(*d.Selected));
    d.ChooseCheapestBy(engine::CompareColumn::Structure);  // no cost: ignored
    EXPECT_EQ(d.CheapestBy, engine::CompareColumn::Inverters);
    d.CloseDialog();
  });
}

TEST_F(CompareDialogTest, NothingToCompareShowsWhyWithoutTheDialog) {
  // A constant function has nothing to compare.
  parts.document.FunctionText = "1";
  Compare([](CompareDialog&) { ADD_FAILURE() << "shown"; });
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message carries the same refusal reason as the realize command, in the message-box form
  // with its line break and trailing spaces.
  EXPECT_EQ(ui.messages[0].text,
            "Realization impossible! \n\rThe function is constant: it needs no circuit.   ");
  // No modal was shown, so the handler's failure never runs.
  EXPECT_TRUE(ui.modalsShown.empty());
}

}  // namespace
}  // namespace velkarn
