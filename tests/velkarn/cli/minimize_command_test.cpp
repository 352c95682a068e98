// velkarn-cli minimize with a canonical function, in process: the terms that the
// canonical entry refuses are refused here with its messages, and nothing is printed.

#include "velkarn/cli/minimize_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velkarn::cli {
namespace {

// The entry's message, followed by the option and the term it refused.
TEST(MinimizeCommand, RefusedTermsGiveTheEntrysMessageAndStatus2) {
  struct Case {
    MinimizeOptions options;
    const char* message;
  } cases[] = {
      {{"1,x"}, "Warning: Only digits are allowed! (--ones x)\n"},
      {{"-1"}, "Warning: Only digits are allowed! (--ones -1)\n"},
      {{"12345"}, "The number you have entered is too long! (--ones 12345)\n"},
      {{"1024"}, "Warning: Number entered exceeds the range of allowed values! (--ones 1024)\n"},
      {{"01"}, "Warning: Remove zero preciding the number! (--ones 01)\n"},
      {{"3,3"}, "Warning!: Entered value exists in the group of: Ones! (--ones 3)\n"},
      {{"3", "0", "3"}, "Warning!: Entered value exists in the group of: Ones! (--dc 3)\n"},
      {{"1", "2,,4"}, "Empty term in --zeros: \"2,,4\"\n"},
      {{",1"}, "Empty term in --ones: \",1\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.ones + " / " + c.options.zeros + " / " + c.options.dontCares);
    std::ostringstream out, err;
    EXPECT_EQ(RunMinimize(c.options, out, err), 2);
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace velkarn::cli
