/*
 * Drives the Qt view of the structure comparison through a whole program, from the main window's
 * menu action to the modal dialog and back. Once triggered, the dialog runs its own event loop, so
 * each test queues its checks on a zero-delay single-shot timer before triggering the action. The
 * timer fires inside the modal loop, finds the active modal widget, acts on it and sets a flag
 * that is checked after trigger returns. The first test covers sorting, the cheapest mark,
 * refused-row spans and realizing by double click; the second covers the layout for a long
 * function.
 */
#include "velkarn/windows/ui/compare_dialog_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <string>

#include "tests/velkarn/shell/parity_function.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// The enum index is shifted by one because table column 0 is not a comparison column.
QString Cell(QTableWidget* table, int row, engine::CompareColumn column) {
  return table->item(row, 1 + static_cast<int>(column))->text();
}

// The Realization menu's command opens the dialog over the main window; a header click
// sorts, the cheapest rows carry the mark, a refused row spans its reason, and a double
// click draws the row's circuit.
TEST(CompareDialogViewTest, SortsMarksAndRealizesTheDoubleClickedRow) {
  VelkarnProgram program;
  program.Show();
  program.Parts().document.FunctionText = "x2x1+x0";
  program.mainWindow().SetMainState(MainState::FunctionReady);
  // Sync brings the view's actions up to the state set just above, which the enabled check depends
  // on.
  program.MainView().Sync();
  QAction* command = program.MainView().Action("compareStructures");
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());
  EXPECT_EQ(command->text().toStdString(), "Compare structures\u2026");

  bool checked = false;
  // The timer is queued before trigger so that it fires inside the dialog's modal event loop.
  QTimer::singleShot(0, &program.MainView(), [&] {
    auto* view = qobject_cast<CompareDialogView*>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    QTableWidget* table = view->Table();
    ASSERT_EQ(table->rowCount(), 20);
    // No row is selected yet, so Realize is disabled.
    EXPECT_FALSE(view->RealizeButton()->isEnabled());
    const int last = table->rowCount() - 1;
    // The last row is refused: its reason spans from the Multiplexers column to the end of the
    // row.
    EXPECT_EQ(table->columnSpan(last, 1 + static_cast<int>(engine::CompareColumn::Multiplexers)),
              engine::kCompareColumnCount - static_cast<int>(engine::CompareColumn::Multiplexers));
    EXPECT_TRUE(Cell(table, last, engine::CompareColumn::Multiplexers).startsWith("refused: "));

    // Emitting the header signal twice sorts ascending and then descending.
    table->horizontalHeader()->sectionClicked(1 + static_cast<int>(engine::CompareColumn::Depth));
    table->horizontalHeader()->sectionClicked(1 + static_cast<int>(engine::CompareColumn::Depth));
    EXPECT_EQ(Cell(table, 0, engine::CompareColumn::Depth), "3");  // descending
    view->CheapestBy()->setCurrentIndex(view->CheapestBy()->findText("Depth"));
    // With Depth as the cost, the deepest row at the top carries no mark.
    EXPECT_EQ(table->item(0, CompareDialogView::kMarkColumn)->text(), "");
    // rowCount - 4 sits just above the refused rows, where descending depth leaves the depth-1
    // rows.
    const int shallow = table->rowCount() - 4;  // above the refused rows: depth 1
    EXPECT_EQ(Cell(table, shallow, engine::CompareColumn::Depth), "1");
    EXPECT_EQ(table->item(shallow, CompareDialogView::kMarkColumn)->text(), "\u2605");

    // Finds the size-2 tree row in the current order, or -1, which the next assertion catches.
    const int tree = [&] {
      for (int row = 0; row < table->rowCount(); ++row) {
        if (Cell(table, row, engine::CompareColumn::Structure) == "Multiplexer Tree" &&
            Cell(table, row, engine::CompareColumn::Size) == "2")
          return row;
      }
      return -1;
    }();
    ASSERT_GE(tree, 0);
    // The double click realizes the row and closes the dialog, which lets trigger return.
    table->cellDoubleClicked(tree, 1);
    checked = true;
  });
  command->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(program.mainWindow().StructureName, "Multiplexer Tree");
  // The size-2 tree is stored as one tree address input.
  EXPECT_EQ(program.designDialog().ChosenDesign.TreeAddressInputs, 1);
  EXPECT_TRUE(program.MainView().DiagramPanel()->isVisible());
}

using velkarn::testing::ParityOfTen;

// A long function wraps in its box (all of it there to read and copy): the dialog, its
// columns and buttons stay on the screen, and a refused row's reason does not widen the
// first cost column whichever cost marks the cheapest rows.
TEST(CompareDialogViewTest, ALongFunctionKeepsTheDialogOnTheScreen) {
  VelkarnProgram program;
  program.Show();
  // The long function text.
  const std::string text = ParityOfTen();
  program.Parts().document.FunctionText = text;
  program.mainWindow().SetMainState(MainState::FunctionReady);
  program.MainView().Sync();
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* view = qobject_cast<CompareDialogView*>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    // The available geometry leaves out areas the system reserves, and both the dialog's width and
    // its minimum width must fit inside it.
    const QSize screen = view->screen()->availableGeometry().size();
    EXPECT_LE(view->width(), screen.width());
    EXPECT_LE(view->minimumSizeHint().width(), screen.width());
    EXPECT_LE(view->height(), screen.height());
    // The whole text is kept, after its prefix, in the text box rather than shortened.
    EXPECT_EQ(view->FunctionText()->toPlainText().toStdString(), "Function: " + text);
    QTableWidget* table = view->Table();
    const int multiplexers = 1 + static_cast<int>(engine::CompareColumn::Multiplexers);
    // For each cost, the limit is the header's hint or the widest unspanned cell drawn in bold
    // plus 24 pixels; spanned reasons are left out, so they must not widen the column.
    for (const char* cost : {"Packages", "Inputs", "Gates"}) {
      view->CheapestBy()->setCurrentIndex(view->CheapestBy()->findText(QString::fromLatin1(cost)));
      int widest = table->horizontalHeader()->sectionSizeHint(multiplexers);
      for (int row = 0; row < table->rowCount(); ++row) {
        if (table->columnSpan(row, multiplexers) > 1) continue;  // a refused row's reason
        QFont bold = table->font();
        bold.setBold(true);
        widest = std::max(
            widest,
            QFontMetrics(bold).horizontalAdvance(table->item(row, multiplexers)->text()) + 24);
      }
      // The column may be narrower than that limit but not wider.
      EXPECT_LE(table->columnWidth(multiplexers), widest) << cost;
    }
    // Closing without choosing lets trigger return.
    view->close();
    checked = true;
  });
  program.MainView().Action("compareStructures")->trigger();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace velkarn::ui
