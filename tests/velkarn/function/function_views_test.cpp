/*
 * Drives the Qt views of the input and progress dialogs with simulated keys and clicks over the
 * FunctionWindows fixture, checking that each view passes what the user does to its logic object
 * and shows that object's state back. The input tests cover typing limits, adding with the button
 * or Return, choosing a group by clicking a line, deleting with the Delete key and scrolling a new
 * line into sight; the progress test covers the bar, Stop, Close and the window's close box. One
 * test calls the InputDialog logic directly to check the report of the line just added.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/progress_dialog_view.h"

namespace velkarn::testing {
namespace {

// Row texts of a list widget in display order.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

TEST(InputDialogView, TermsTypedAndAddedAreMinimizedByOk) {
  FunctionWindows windows;
  ui::InputDialogView view(windows.inputDialog, nullptr);
  view.show();
  QTest::keyClicks(view.TermText(), "5");
  QTest::mouseClick(view.AddButton(), Qt::LeftButton);
  QTest::keyClicks(view.TermText(), "1a2");  // the letter cannot be typed
  // The typed "1a2" holds "12", and Return adds it to group 0, still selected.
  QTest::keyClick(view.TermText(), Qt::Key_Return);
  QTest::keyClicks(view.TermText(), "123456");  // four characters at most
  EXPECT_EQ(view.TermText()->text(), QStringLiteral("1234"));
  view.TermText()->clear();
  QTest::mouseClick(view.RadioItem(2), Qt::LeftButton);
  QTest::keyClicks(view.TermText(), "7");
  QTest::mouseClick(view.AddButton(), Qt::LeftButton);
  EXPECT_EQ(Items(view.GroupListWidget(0)), QStringList({"5", "12"}));
  EXPECT_EQ(Items(view.GroupListWidget(2)), QStringList({"7"}));
  EXPECT_TRUE(windows.ui.messages.empty());

  // Worked result: One 5 (0101) merges with don't-care 7 (0111) into ~x3x2x0, while One 12 (1100)
  // stays alone as x3x2~x1~x0.
  QTest::mouseClick(view.CanonicalOk(), Qt::LeftButton);
  EXPECT_EQ(windows.function.FunctionText, "~x3x2x0+x3x2~x1~x0");
  // OK closes the dialog with an Ok result, the last close the scripted Ui recorded.
  ASSERT_FALSE(windows.ui.windowsClosed.empty());
  EXPECT_EQ(windows.ui.windowsClosed.back().second, platform::ModalResult::Ok);
}

// A term added to a long list is scrolled into sight wherever its place in the order is.
TEST(InputDialogView, AnAddedTermIsScrolledIntoSight) {
  FunctionWindows windows;
  // 40 Ones, more than the list box shows at once.
  for (int value = 100; value < 140; ++value)
    windows.function.Ones.push_back(std::to_string(value));
  ui::InputDialogView view(windows.inputDialog, nullptr);
  view.show();
  QListWidget* ones = view.GroupListWidget(0);
  auto inSight = [ones](const char* term) {
    const QList<QListWidgetItem*> found = ones->findItems(QLatin1String(term), Qt::MatchExactly);
    return found.size() == 1 && ones->viewport()->rect().contains(ones->visualItemRect(found[0]));
  };
  ASSERT_TRUE(inSight("100"));
  // 999 goes after 140, 5 before 100, and 141 between 140 and 999; each must be in sight right
  // after its own add.
  for (const char* term : {"999", "5", "141"}) {
    QTest::keyClicks(view.TermText(), term);
    QTest::keyClick(view.TermText(), Qt::Key_Return);
    EXPECT_TRUE(inSight(term)) << term;
  }
  // After 141 is scrolled to, 5 at the top is out of sight, so the checks above do not pass just
  // because every line fits.
  EXPECT_FALSE(inSight("5"));  // the list is longer than its box
  EXPECT_TRUE(windows.ui.messages.empty());
}

TEST(InputDialog, TheAddedLineIsToldOnce) {
  FunctionWindows windows;
  windows.function.Ones = {"1", "9"};
  windows.inputDialog.SelectedGroup = 0;
  windows.inputDialog.TermText = "5";
  windows.inputDialog.AddTypedTerm();
  // Group 0, row 1, since 5 falls between 1 and 9; the line is handed out once and the next take
  // is empty.
  EXPECT_EQ(windows.inputDialog.TakeAddedLine(), (InputDialog::ListLine{0, 1}));
  EXPECT_EQ(windows.inputDialog.TakeAddedLine(), InputDialog::ListLine{});
  windows.inputDialog.TermText = "9";  // already there: nothing added
  windows.inputDialog.AddTypedTerm();
  EXPECT_EQ(windows.inputDialog.TakeAddedLine(), InputDialog::ListLine{});
}

TEST(InputDialogView, ClickingAListLineChoosesItsGroupAndDeleteKeyRemovesIt) {
  FunctionWindows windows;
  windows.function.Ones = {"1", "2"};
  windows.function.Zeros = {"3", "4"};
  ui::InputDialogView view(windows.inputDialog, nullptr);
  view.show();
  QListWidget* zeros = view.GroupListWidget(1);
  // Clicks the second Zero's row, which must select group 1.
  QTest::mouseClick(zeros->viewport(), Qt::LeftButton, {},
                    zeros->visualItemRect(zeros->item(1)).center());
  EXPECT_TRUE(view.RadioItem(1)->isChecked());
  // Delete removes the selected line from the document's Zeros and from the list, leaving the Ones
  // alone.
  QTest::keyClick(zeros, Qt::Key_Delete);
  EXPECT_EQ(windows.function.Zeros, TextList({"3"}));
  EXPECT_EQ(Items(zeros), QStringList({"3"}));
  EXPECT_EQ(windows.function.Ones, TextList({"1", "2"}));
}

TEST(ProgressDialogView, FollowsTheLogicAndForwardsStop) {
  FunctionWindows windows;
  ui::ProgressDialogView view(windows.progressDialog, nullptr);
  // The view stays hidden until the logic shows it.
  EXPECT_FALSE(view.isVisible());
  windows.progressDialog.Show();
  windows.progressDialog.SetBar(3, 10);
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.ProgressBar()->value(), 3);
  EXPECT_EQ(view.HeadingLabel()->text(), QStringLiteral("Progress of minimization:"));
  // Stop ends the logic's run and empties the bar.
  QTest::mouseClick(view.StopButton(), Qt::LeftButton);
  EXPECT_FALSE(windows.progressDialog.IsRunning());
  EXPECT_EQ(view.ProgressBar()->value(), 0);
  QTest::mouseClick(view.CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(view.isVisible());

  windows.progressDialog.SetRunning(true);
  windows.progressDialog.Show();
  // Closing through the box while running also stops the run and marks the logic hidden.
  view.close();  // the close box
  EXPECT_FALSE(windows.progressDialog.IsRunning());
  EXPECT_FALSE(windows.progressDialog.Visible);
}

}  // namespace
}  // namespace velkarn::testing
