#include "velkarn/windows/ui/literal_panel_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "literal_fixture.h"

namespace velkarn::ui {
namespace {

TEST(LiteralPanelViewTest, TheKeyFilterDropsWhatTheTextCannotHold) {
  testing::LiteralWindows w;
  LiteralPanelView view(w.forms);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QTest::keyClicks(view.FunctionText(), "X1 y+ ~x2*");
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("X1+~x2"));
  EXPECT_EQ(w.function.FunctionText, "X1+~x2");
  QTest::keyClick(view.FunctionText(), Qt::Key_Backspace);
  EXPECT_EQ(w.function.FunctionText, "X1+~x");
}

TEST(LiteralPanelViewTest, EnterRunsOkAndEscapeCancels) {
  testing::LiteralWindows w;
  w.function.FunctionTextBackup = "x4";
  LiteralPanelView view(w.forms);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.CheckBoxEnableMin()->setChecked(false);
  EXPECT_FALSE(w.function.CheckBoxEnableMin);
  QTest::keyClicks(view.FunctionText(), "x1x1+x0");
  QTest::keyClick(view.FunctionText(), Qt::Key_Return);
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("x1+x0"));
  EXPECT_EQ(w.function.Representation, RepLiteral);
  ASSERT_EQ(w.ui.windowsClosed.size(), 1u);
  EXPECT_EQ(w.ui.windowsClosed[0].second, platform::ModalResult::Ok);

  w.function.FunctionTextBackup = "x7";
  QTest::keyClicks(view.FunctionText(), "+x3");
  QTest::keyClick(view.FunctionText(), Qt::Key_Escape);
  EXPECT_EQ(view.FunctionText()->text(), QStringLiteral("x7"));
  EXPECT_EQ(w.ui.windowsClosed.back().second, platform::ModalResult::Cancel);
}

}  // namespace
}  // namespace velkarn::ui
