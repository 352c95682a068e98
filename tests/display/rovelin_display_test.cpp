#include <gtest/gtest.h>

#include <QApplication>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "rovelin/ui/colours.h"
#include "rovelin/ui/main_window_view.h"
#include "tests/display/screen_probe.h"

namespace rovelin::ui {
namespace {

using display_test::Near;
using display_test::ScreenPixel;

struct RovelinOnScreen : ::testing::Test {
  MainWindowView window;

  void SetUp() override { ASSERT_TRUE(display_test::ShowAndWaitExposed(window)); }

  QToolButton* Button(const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    if (!button) throw std::runtime_error(name);
    return button;
  }
};

TEST_F(RovelinOnScreen, TheWindowStartsWithItsToolBarAndAnEmptyTableArea) {
  EXPECT_EQ(window.windowTitle(), "Rovelin");
  QToolBar* bar = window.findChild<QToolBar*>("ControlBarPrezentacja");
  ASSERT_TRUE(bar->isVisible());
  EXPECT_GE(bar->height(), 36);
  QToolButton* create = Button("Wymiary");
  EXPECT_TRUE(create->isVisible());
  EXPECT_EQ(create->size(), QSize(36, 36));
  EXPECT_EQ(window.Table(), nullptr);
}

// A cell's own colour shows in its lower right corner, outside the check-box frame.
QColor CellColour(QWidget* cell) { return ScreenPixel(*cell, QPoint(25, 25)); }

TEST_F(RovelinOnScreen, ANewTableShowsAtOnceAndItsCellsAnswerClicks) {
  window.Window().variablesField.Set(4);
  window.Window().onesRowsField.Set(3);
  window.Window().zerosRowsField.Set(3);
  window.Refresh();
  QTest::mouseClick(Button("Wymiary"), Qt::LeftButton);
  TableView* table = window.Table();
  ASSERT_NE(table, nullptr);
  // Four columns, three ones rows and three zeros rows: the last zeros row ends at
  // 30 * 2 + 100 + 60 + 29 pixels, the value fields at 30 * 4 + 45 + 34.
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 5000));
  EXPECT_GE(table->height(), 249);
  EXPECT_GE(table->width(), 199);
  QWidget* firstOnes = table->OnesCells()[0];
  QWidget* lastZeros = table->ZerosCells().back();
  EXPECT_TRUE(firstOnes->isVisible());
  EXPECT_TRUE(lastZeros->isVisible());
  QTRY_VERIFY(Near(CellColour(firstOnes), QColor(68, 119, 255)));
  QTRY_VERIFY(Near(CellColour(lastZeros), QColor(0, 255, 0)));

  // The first click on a cell toggles it.
  QTest::mouseClick(firstOnes, Qt::LeftButton, {}, QPoint(14, 14));
  EXPECT_EQ(table->OnesFields()[0]->text(), "8");
  EXPECT_TRUE(table->OnesFields()[0]->isVisible());
}

}  // namespace
}  // namespace rovelin::ui
