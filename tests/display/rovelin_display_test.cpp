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

}  // namespace
}  // namespace rovelin::ui
