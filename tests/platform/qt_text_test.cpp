/*
 * Checks that DisplayText turns both "\r\n" and "\n\r" into one "\n".
 */
#include <gtest/gtest.h>

#include "platform/qt/qt_ui.h"

namespace platform::qt {
namespace {

TEST(QtTextTest, ShowsBothStylesOfLineBreakAsOne) {
  EXPECT_EQ(DisplayText("a\r\nb\n\rc").toStdString(), "a\nb\nc");
}

}  // namespace
}  // namespace platform::qt
