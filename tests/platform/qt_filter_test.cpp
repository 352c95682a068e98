#include <gtest/gtest.h>

#include "platform/qt/qt_ui.h"

namespace platform::qt {
namespace {

TEST(QtFilterTest, ConvertsClassicFiltersToQtFilters) {
  struct Case {
    const char* classic;
    const char* qt;
  } cases[] = {
      {"Function files (*.vkf)|*.vkf", "Function files (*.vkf)"},
      {"Bitmap|*.bmp|JPEG|*.jpg;*.jpeg|All files|*.*",
       "Bitmap (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToQtFilter(c.classic).toStdString(), c.qt) << c.classic;
}

TEST(QtFilterTest, ShowsBothStylesOfLineBreakAsOne) {
  EXPECT_EQ(DisplayText("a\r\nb\n\rc").toStdString(), "a\nb\nc");
}

}  // namespace
}  // namespace platform::qt
