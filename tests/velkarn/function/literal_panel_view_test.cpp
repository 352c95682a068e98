/*
 * Exercises the Qt views over a fixture's windows using QTest key and mouse events.
 * LiteralPanelView passes each edit of its line edit into the function document through a key
 * filter. It runs OK on Return and Cancel on Escape. On a refusal it puts the focus and cursor
 * where the checker found the fault. The last test checks the canonical panel of InputDialogView
 * for overlapping controls.
 */
#include "velkarn/windows/ui/literal_panel_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "literal_fixture.h"
#include "velkarn/windows/ui/input_dialog_view.h"

namespace velkarn::ui {
namespace {

TEST(LiteralPanelViewTest, TheKeyFilterDropsWhatTheTextCannotHold) {
  testing::LiteralWindows w;
  LiteralPanelView view(w.parts.literalEntry, w.parts.document, w.parts.inputDialog);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The filter drops the blank, the y and the asterisk, and the accepted characters keep their
  // case.
  QTest::keyClicks(view.FunctionText(), "X1 y+ ~x2*");
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("X1+~x2"));
  EXPECT_EQ(w.function.FunctionText, "X1+~x2");
  QTest::keyClick(view.FunctionText(), Qt::Key_Backspace);
  EXPECT_EQ(w.function.FunctionText, "X1+~x");
}

// The filter drops only characters the text cannot hold; every editing key of a line
// edit keeps its usual meaning.
TEST(LiteralPanelViewTest, EditingKeysWorkAsInAnyLineEdit) {
  testing::LiteralWindows w;
  LiteralPanelView view(w.parts.literalEntry, w.parts.document, w.parts.inputDialog);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QLineEdit* edit = view.FunctionText();
  edit->setFocus();
  QTest::keyClicks(edit, "x1+x2");
  QTest::keyClick(edit, Qt::Key_Home);
  // Home and then Delete remove the leading x. After that, Left and Shift+Left select the x before
  // 2, so Backspace removes it.
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(edit->text(), QStringLiteral("1+x2"));
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("1+2"));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Select all and copy, clear the box, then paste, to show that clipboard shortcuts get past the
  // filter.
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QString());
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("1+2"));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "x3");
  EXPECT_EQ(edit->text(), QStringLiteral("x3"));
  EXPECT_EQ(w.function.FunctionText, "x3");
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_FALSE(edit->hasFocus());
  // The filter does not swallow Tab, so focus moves on to the OK button.
  EXPECT_TRUE(view.LiteralOk()->hasFocus());
}

TEST(LiteralPanelViewTest, EnterRunsOkAndEscapeCancels) {
  testing::LiteralWindows w;
  w.function.FunctionTextBackup = "x4";
  LiteralPanelView view(w.parts.literalEntry, w.parts.document, w.parts.inputDialog);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The checkbox writes straight into the document's CheckBoxEnableMin.
  view.CheckBoxEnableMin()->setChecked(false);
  EXPECT_FALSE(w.function.CheckBoxEnableMin);
  QTest::keyClicks(view.FunctionText(), "x1x1+x0");
  QTest::keyClick(view.FunctionText(), Qt::Key_Return);
  // After OK the box shows the normalized text, with the repeated x1 removed.
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("x1+x0"));
  EXPECT_EQ(w.function.Representation, RepLiteral);
  ASSERT_EQ(w.ui.windowsClosed.size(), 1u);
  EXPECT_EQ(w.ui.windowsClosed[0].second, platform::ModalResult::Ok);

  w.function.FunctionTextBackup = "x7";
  QTest::keyClicks(view.FunctionText(), "+x3");
  QTest::keyClick(view.FunctionText(), Qt::Key_Escape);
  // Escape discards the typed +x3 and shows the backup.
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("x7"));
  EXPECT_EQ(w.ui.windowsClosed.back().second, platform::ModalResult::Cancel);
}

// A refused text keeps the focus with the cursor where it goes wrong, not at its end.
TEST(LiteralPanelViewTest, ARefusalPutsTheCursorAtTheFault) {
  struct Case {
    const char* typed;
    int cursor;
  } cases[] = {{"x1+x12x3", 3}, {"~x1~+x2", 3}, {"x1+x2+X3+x7x", 11}};
  for (const Case& c : cases) {
    testing::LiteralWindows w;
    LiteralPanelView view(w.parts.literalEntry, w.parts.document, w.parts.inputDialog);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTest::keyClicks(view.FunctionText(), c.typed);
    QTest::keyClick(view.FunctionText(), Qt::Key_Return);
    EXPECT_EQ(w.ui.messages.size(), 1u) << c.typed;
    EXPECT_TRUE(view.FunctionText()->hasFocus()) << c.typed;
    EXPECT_EQ(view.FunctionText()->cursorPosition(), c.cursor) << c.typed;
  }
  // A forbidden character is refused in the text as typed, blanks and all.
  testing::LiteralWindows w;
  LiteralPanelView view(w.parts.literalEntry, w.parts.document, w.parts.inputDialog);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.FunctionText()->setText(QStringLiteral("x1 + \u0105x2"));
  QTest::mouseClick(view.LiteralOk(), Qt::LeftButton);
  EXPECT_EQ(w.Messages(),
            std::vector<std::string>{"Forbidden character \"\xC4\x85\" has been used!!"});
  // Index 5 counts the blanks, so the fault is located in the text before blanks are stripped.
  EXPECT_EQ(view.FunctionText()->cursorPosition(), 5);
}

// Every control of the input dialog's canonical panel gets the room it needs in the
// dialog's fixed size: the "Select" group's title stays clear of the lists above it.
TEST(InputDialogViewLayout, TheCanonicalPanelFitsWithoutOverlaps) {
  testing::LiteralWindows w;
  InputDialogView view(w.inputDialog, nullptr);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The Select group is the parent of the first radio item, and its height must reach its minimum
  // size hint.
  QWidget* group = view.RadioItem(0)->parentWidget();
  EXPECT_GE(group->height(), group->minimumSizeHint().height());
  for (int k = 0; k < 3; ++k) {
    const QListWidget* list = view.GroupListWidget(k);
    EXPECT_FALSE(list->geometry().intersects(group->geometry())) << "list " << k;
    // Each group list must also end above the term text box.
    EXPECT_LE(list->geometry().bottom(), view.TermText()->geometry().top()) << "list " << k;
  }
}

}  // namespace
}  // namespace velkarn::ui
