/*
 * Runs the literal command-line minimizer with in-memory output and error streams, then checks
 * what it prints and the status it returns. An accepted text comes out as one line ending in a
 * newline. A refused text leaves standard output empty, writes its message to standard error and
 * returns 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "velkarn/cli/literal_command.h"

namespace velkarn::cli {
namespace {

struct CliRun {
  int status;
  std::string out, err;
};

CliRun Minimize(const std::string& text, bool noMinimize = false) {
  std::ostringstream out, err;
  const int status = RunLiteralMinimize({text, noMinimize}, out, err);
  return {status, out.str(), err.str()};
}

TEST(LiteralCliTest, PrintsTheFunctionTextAsOneLine) {
  EXPECT_EQ(Minimize("x9~x7x3~x0 + x4~x7").out, "~x7x4+x9~x7x3~x0\n");
  // Without minimizing, the terms keep their typed order; only blanks, case and the order of
  // literals inside a term change.
  EXPECT_EQ(Minimize("x9~x7x3~x0 + x4~x7", true).out, "x9~x7x3~x0+~x7x4\n");
  EXPECT_EQ(Minimize("~x1+~x1x0").out, "~x1\n");
  EXPECT_EQ(Minimize("X1 + X1").out, "x1\n");
}

TEST(LiteralCliTest, ARefusalGoesToStandardErrorWithStatusTwo) {
  const CliRun run = Minimize("x1 + x12");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("The number \"x12\" exceeds the number of variables!"), std::string::npos);
  EXPECT_EQ(Minimize("x1 * x2").status, 2);
  // An empty product is refused whether the text is minimized or only normalized.
  for (bool noMinimize : {false, true}) {
    const CliRun empty = Minimize("+x1", noMinimize);
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("An empty product term has been used!"), std::string::npos);
  }
}

}  // namespace
}  // namespace velkarn::cli
