/*
 * Drives the real Qt widgets of the design dialog against the same dialog model. The view is
 * registered with a QtUi when the fixture is built; then each test sets the function text, calls
 * OnShow, and sends mouse clicks, tab changes and keys through the widgets. The tests check both
 * the widgets' states and the model's chosen design. Page index 0 is Multiplexer, 2 is
 * MultiplexerTree and 3 is MultiplexerAndDemultiplexer, and size buttons count from 0 for size 2.
 */
#include "velkarn/windows/ui/design_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn::ui {
namespace {

class DesignDialogViewTest : public ::testing::Test {
 protected:
  // Registering ties the view to the QtUi, which ShowDesignDialog in the last test relies on to
  // run this window.
  DesignDialogViewTest() { view.Register(ui); }

  platform::qt::QtUi ui{"Velkarn"};
  platform::SystemClock clock;
  ProgramParts parts{ui, clock};
  FunctionDocument& function = parts.document;
  DesignDialog& designDialog = parts.designDialog;
  DesignDialogView view{designDialog, nullptr};
};

TEST_F(DesignDialogViewTest, AClickOnTheFourthPageChecksItsPartner) {
  // With six variables, size 2 (one address input) would need a partner of 5, so it is disabled in
  // both groups.
  function.FunctionText = "x5+x4+x3+x2+x1+x0";
  designDialog.OnShow();
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  // Selecting the tab by itself switches the model's structure.
  view.Pages()->setCurrentIndex(3);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerAndDemultiplexer);
  EXPECT_FALSE(view.MdMux(0)->isEnabled());
  EXPECT_FALSE(view.MdDmux(0)->isEnabled());

  // On the indicator: the mouse gives the button the focus, then clicks it.
  auto clickIndicator = [](QRadioButton* button) {
    // x = 6 aims at the radio indicator at the left edge, at the button's vertical middle.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  };
  clickIndicator(view.MdMux(1));
  EXPECT_TRUE(view.MdMux(1)->isChecked());
  // Size 4 has two address inputs, so its partner has four: size 16, index 3.
  EXPECT_TRUE(view.MdDmux(3)->isChecked());
  clickIndicator(view.MdDmux(2));
  EXPECT_TRUE(view.MdMux(2)->isChecked());
  // Clicking size 8 in the demultiplexer group pairs it with 3 and unchecks both earlier buttons.
  EXPECT_FALSE(view.MdMux(1)->isChecked());
  EXPECT_FALSE(view.MdDmux(3)->isChecked());
  EXPECT_EQ(designDialog.MdMuxSize(), 3);
  EXPECT_EQ(designDialog.MdDmuxSize(), 3);
  view.hide();
}

// Every caption fits on the tab bar at once, whichever page is chosen, and Ctrl+Tab /
// Ctrl+Shift+Tab walk through the pages from any control.
TEST_F(DesignDialogViewTest, AllFourTabsAreReadableAndCtrlTabSwitchesPages) {
  function.FunctionText = "x1+x0";
  designDialog.OnShow();
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTabBar* tabs = view.Pages()->tabBar();
  for (int page : {3, 0}) {
    view.Pages()->setCurrentIndex(page);
    // Processing events lets the tab bar lay itself out for the new current page before the rects
    // are measured.
    QCoreApplication::processEvents();
    for (int tab = 0; tab < 4; ++tab) {
      const QRect rect = tabs->tabRect(tab);
      SCOPED_TRACE(tabs->tabText(tab).toStdString());
      EXPECT_GE(rect.left(), 0);
      EXPECT_LE(rect.right(), tabs->width());
      EXPECT_GE(rect.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
    }
  }
  // The last tab's right edge, mapped into the dialog, must not pass the dialog's width.
  EXPECT_LE(tabs->mapTo(&view, QPoint(tabs->tabRect(3).right(), 0)).x(), view.width());

  view.Pages()->setCurrentIndex(3);
  view.MdMux(0)->setFocus();  // a control inside a page
  // From page 3, Ctrl+Tab wraps to page 0, and Ctrl+Shift+Tab from 0 wraps back to 3 and then
  // steps to 2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::Multiplexer);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerAndDemultiplexer);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerTree);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerAndDemultiplexer);
  QPushButton* ok = nullptr;
  for (QPushButton* button : view.findChildren<QPushButton*>()) {
    if (button->text() == "OK") ok = button;
  }
  ASSERT_NE(ok, nullptr);
  // The steps are repeated from the OK button to show the keys also work outside the pages.
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::Multiplexer);
  QTest::keyClick(ok, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerAndDemultiplexer);
  view.hide();
}

TEST_F(DesignDialogViewTest, EscapeRestoresTheDesignAndOkClosesTheWindow) {
  designDialog.OnShow();
  // Sync loads the model into the widgets without showing the window.
  view.Sync();
  view.CheckBoxGates()->click();
  EXPECT_TRUE(view.RadioGates()->isEnabled());
  view.Gate(2)->click();
  view.MuxSize(3)->click();
  EXPECT_EQ(designDialog.ChosenDesign.Gates, engine::AndOrNot);
  // Size button index 3 means four address inputs, and gate index 2 is AndOrNot.
  EXPECT_EQ(designDialog.ChosenDesign.MuxAddressInputs, 4);
  QTest::keyClick(&view, Qt::Key_Escape);
  // Escape restores the design OnShow loaded, here a default Design, and the widgets follow it.
  EXPECT_EQ(designDialog.ChosenDesign, engine::Design{});
  EXPECT_TRUE(view.MuxSize(0)->isChecked());
  EXPECT_FALSE(view.CheckBoxGates()->isChecked());
  EXPECT_FALSE(view.RadioGates()->isEnabled());

  // The zero timer fires once ShowDesignDialog's modal run has started, so the clicks and Return
  // reach the shown window; TreeSize(2) means three address inputs.
  QTimer::singleShot(0, &view, [&] {
    view.TreeSize(2)->click();
    view.Pages()->setCurrentIndex(2);
    QTest::keyClick(&view, Qt::Key_Return);
  });
  EXPECT_EQ(designDialog.ShowDesignDialog(), platform::ModalResult::Ok);
  EXPECT_EQ(designDialog.ChosenDesign.Structure, engine::MultiplexerTree);
  EXPECT_EQ(designDialog.ChosenDesign.TreeAddressInputs, 3);
  EXPECT_TRUE(function.ProjectModified);
}

}  // namespace
}  // namespace velkarn::ui
