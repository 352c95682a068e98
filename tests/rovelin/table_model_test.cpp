/*
 * Tests the table model through the session: typing values into row fields, clicking cells,
 * clearing a shown result, cells locked during a run, and the view refreshed from problem data.
 * The fixture holds a RunFixture and a reference to its session; each test either creates a table
 * directly or enters rows and runs RunAll first.
 */
#include <gtest/gtest.h>

#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

struct TableModelTest : ::testing::Test {
  RunFixture st;
  // Bound to st.session, so st must stay declared first.
  Session& session = st.session;
};

TEST_F(TableModelTest, TypingAValueSetsTheCellsAndLeavingTheFieldLimitsIt) {
  session.CreateTable(4, 2, 1);
  // 5 in four columns is 0101, the leftmost column being most significant.
  session.table->TypeFieldText(false, 0, "5");
  EXPECT_EQ(session.problem.onesRows[0], (std::vector<std::int32_t>{0, 1, 0, 1}));
  EXPECT_TRUE(session.table->OnesCell(0, 1).checked);
  EXPECT_FALSE(session.table->OnesCell(0, 2).checked);
  EXPECT_EQ(session.table->onesFields[0].colour, palette::WindowBackground);

  // 20 is above the four-bit maximum of 15: every cell becomes 1 while the field keeps the typed
  // text until FieldLeft limits it to 15.
  session.table->TypeFieldText(true, 0, "20");
  EXPECT_EQ(session.problem.zerosRows[0], (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(session.table->zerosFields[0].text, "20");
  session.table->FieldLeft(true, 0);
  EXPECT_EQ(session.table->zerosFields[0].text, "15");

  // A negative value clears the cells but stays in the field; text that is not a number resets the
  // field to 0.
  session.table->TypeFieldText(false, 1, "-3");
  EXPECT_EQ(session.problem.onesRows[1], (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(session.table->onesFields[1].text, "-3");
  session.table->TypeFieldText(false, 1, "x7");
  EXPECT_EQ(session.table->onesFields[1].text, "0");
}

TEST_F(TableModelTest, ClickingACellTogglesItAndUpdatesTheValue) {
  session.CreateTable(4, 1, 1);
  // With a single row the cell index is the column: column 0 gives 8 in four columns and column 3
  // gives 1; a second click on a cell turns it off again.
  session.table->ClickOnesCell(0);
  EXPECT_EQ(session.problem.onesRows[0][0], 1);
  EXPECT_EQ(session.table->onesFields[0].text, "8");
  session.table->ClickZerosCell(3);
  EXPECT_EQ(session.table->zerosFields[0].text, "1");
  session.table->ClickZerosCell(3);
  EXPECT_EQ(session.table->zerosFields[0].text, "0");
}

TEST_F(TableModelTest, ClickingACellAfterARunClearsTheResultFirst) {
  st.Table({"01", "11"}, {"00"});
  st.Start(RunButton::RunAll);
  ASSERT_FALSE(session.tableClean);
  session.table->ClickOnesCell(0);  // row 01 becomes 11
  // The click first clears the run's result (notes, implicants, commentary, colours) and then
  // toggles the cell, giving 11, shown as 3.
  EXPECT_TRUE(session.tableClean);
  EXPECT_EQ(session.table->notes[0].caption, "");
  EXPECT_EQ(session.table->notes[1].caption, "");
  EXPECT_EQ(session.implicants->Count(), 0);
  EXPECT_EQ(st.controls.commentary, std::vector<std::string>{""});
  EXPECT_EQ(Colours(*session.table), "BB,BB|LL");
  EXPECT_EQ(session.table->onesFields[0].text, "3");
}

TEST_F(TableModelTest, CellsDoNotReactDuringARun) {
  st.Table({"01", "11"}, {"00"});
  std::vector<bool> editable;
  // At the wait the cell, the field and the tool bar are all checked as disabled, clicks are
  // tried, and RunAll is pressed to finish the run.
  st.atWait = [&] {
    editable = {session.table->OnesCell(0, 0).clickable, session.table->onesFields[0].enabled,
                st.controls.tools};
    session.table->ClickOnesCell(0);
    session.table->ClickZerosCell(0);
    st.Press(RunButton::RunAll);
  };
  st.Start(RunButton::StepByStep);
  EXPECT_EQ(editable, (std::vector<bool>{false, false, false}));
  // The clicks left both rows as they were.
  EXPECT_EQ(session.problem.onesRows[0], (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(session.problem.zerosRows[0], (std::vector<std::int32_t>{0, 0}));
  // After the run the cells and the tools are usable again.
  EXPECT_TRUE(session.table->OnesCell(0, 0).clickable);
  EXPECT_TRUE(st.controls.tools);
}

TEST_F(TableModelTest, ShowingTheTablesFillsCellsAndFieldsAndEmptiesTheNotes) {
  session.CreateTable(3, 2, 1);
  // The row is set in the problem only; ShowTables must carry it to the field (101 gives 5) and to
  // the cells.
  session.problem.onesRows[1] = {1, 0, 1};
  session.table->ShowTables();
  EXPECT_EQ(session.table->onesFields[1].text, "5");
  EXPECT_TRUE(session.table->OnesCell(1, 2).checked);
  EXPECT_EQ(session.table->notes[0].caption, "");
  EXPECT_FALSE(session.loading);
}

TEST_F(TableModelTest, AClickOnTheEmptyAreaClearsAResultAndKeepsTheCellValues) {
  session.ClearShownResult();  // no table: nothing happens
  st.Table({"01", "11"}, {"00"});
  st.Start(RunButton::RunAll);
  session.ClearShownResult();
  EXPECT_EQ(session.problem.onesRows[1], (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(session.table->onesFields[1].text, "3");
  EXPECT_EQ(Colours(*session.table), "BB,BB|LL");
  // A cleared result leaves the field White, not the WindowBackground of a freshly typed value.
  EXPECT_EQ(session.table->onesFields[1].colour, palette::White);
  EXPECT_EQ(session.implicants->Count(), 0);
  EXPECT_EQ(session.table->notes[1].caption, "");
  EXPECT_EQ(st.controls.commentary, std::vector<std::string>{""});
  EXPECT_TRUE(session.tableClean);
}

}  // namespace
}  // namespace rovelin::testing
