/*
 * Checks OneLine: a CRLF or LFCR pair becomes one blank, two separate LFs give two blanks, and
 * trailing blanks go.
 */
#include "platform/console/one_line.h"

#include <gtest/gtest.h>

namespace platform::console {
namespace {

TEST(OneLineTest, LineBreaksBecomeOneBlankAndTrailingBlanksGo) {
  EXPECT_EQ(OneLine("No terms entered!   "), "No terms entered!");
  EXPECT_EQ(OneLine("first\r\nsecond\n\rthird"), "first second third");
  EXPECT_EQ(OneLine("a\n\nb"), "a  b");
  EXPECT_EQ(OneLine(""), "");
}

}  // namespace
}  // namespace platform::console
