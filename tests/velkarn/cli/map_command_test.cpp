// velkarn-cli map and minimize --exact --all, in process: what they print for functions
// entered as the commands enter them.

#include "velkarn/cli/map_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "velkarn/cli/literal_command.h"
#include "velkarn/cli/minimal_covers_output.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/document/function_document.h"

namespace velkarn::cli {
namespace {

// Runs the minimize command in process on `options` and returns the function it entered, failing
// the test with the command's error text unless the status is 0. The options list the ones, then
// the zeros, then the don't cares.
FunctionDocument Entered(const MinimizeOptions& options) {
  FunctionDocument function;
  std::ostringstream out, err;
  EXPECT_EQ(RunMinimize(options, out, err, &function), 0) << err.str();
  return function;
}

// Builds the map with MapOf and prints it with PrintMap. When MapOf gives no map, the text is "no
// map", so a test can tell a refused map from one printed empty.
std::string MapText(const FunctionDocument& function, bool json, bool exact = false) {
  const std::optional<engine::KarnaughMap> map = MapOf(function, exact, 0);
  if (!map) return "no map";
  std::ostringstream out;
  PrintMap(function, *map, json, out);
  return out.str();
}

// Cells come in term order, and each cell carries its row and column. With ones 0, 2 and 3, only
// term 1 is 0, and the two loops together cover every one.
TEST(MapCommand, PrintsCellsAndLoopsAsJson) {
  // ~x0 is the left column, x1 the bottom row.
  EXPECT_EQ(MapText(Entered({"0,2,3"}), true),
            "{\"variables\":2,\"cells\":["
            "{\"term\":0,\"map\":0,\"row\":0,\"column\":0,\"value\":\"1\"},"
            "{\"term\":1,\"map\":0,\"row\":0,\"column\":1,\"value\":\"0\"},"
            "{\"term\":2,\"map\":0,\"row\":1,\"column\":0,\"value\":\"1\"},"
            "{\"term\":3,\"map\":0,\"row\":1,\"column\":1,\"value\":\"1\"}],"
            "\"loops\":[{\"product\":\"~x0\",\"terms\":[0,2]},"
            "{\"product\":\"x1\",\"terms\":[2,3]}]}\n");
}

TEST(MapCommand, PrintsTheMapAsTextWithTheFunctionsOwnNames) {
  // The ones are 0, 2, 5 and 7 and the don't cares 8 and 10. Rows are x3x2 and columns x1x0, both
  // in the order 00 01 11 10. Term 8 (x3=1, x2=0, x1x0=00) sits in row 10, column 00 as '-'. The
  // loop ~x2~x0 takes in both don't cares.
  EXPECT_EQ(MapText(Entered({"0,2,5,7", "", "8,10"}), false),
            "x3x2\\x1x0 00 01 11 10\n"
            "       00  1  0  0  1\n"
            "       01  0  1  1  0\n"
            "       11  0  0  0  0\n"
            "       10  -  0  0  -\n"
            "~x2~x0: 0 2 8 10\n"
            "~x3x2x0: 5 7\n");
  // A literal function that uses only x5, x3 and x1 gets a map over those three variables: x5 on
  // the rows and x3x1 on the columns, not x2 x1 x0.
  FunctionDocument literal;
  std::ostringstream out, err;
  ASSERT_EQ(RunLiteralMinimize({"x5~x3 + ~x5x1"}, out, err, &literal), 0) << err.str();
  const std::string named = MapText(literal, false);
  EXPECT_EQ(named.substr(0, named.find('\n')), "x5\\x3x1 00 01 11 10");
}

TEST(MapCommand, ExactUsesTheExactCoversLoops) {
  // The ordinary cover of the ring of six primes takes four products, the exact three.
  const FunctionDocument ring = Entered({"0,1,2,5,6,7"});
  // Each loop line holds one ':' and the grid holds none, so counting colons counts the loops.
  const std::string exact = MapText(ring, false, true);
  EXPECT_EQ(std::count(exact.begin(), exact.end(), ':'), 3) << exact;
}

// Term 64 sets bit 6 and so needs seven variables, one more than MapOf accepts.
TEST(MapCommand, NoMapBeyondSixVariables) { EXPECT_EQ(MapText(Entered({"64"}), true), "no map"); }

// The limit of 1000 covers is far above the two that exist, so "complete" is true. Each cover has
// 3 products and 6 literals. The text form puts one cover on each line, with its products joined
// by '+'.
TEST(MinimalCoversOutput, ListsEveryCoverAsJsonOrOneALine) {
  const FunctionDocument ring = Entered({"0,1,2,5,6,7"});
  std::ostringstream json, text, err;
  PrintMinimalCovers(ring, FindMinimalCovers(ring, 1000, 0), true, json, err);
  EXPECT_EQ(json.str(),
            "{\"covers\":[[\"x2x1\",\"~x2~x0\",\"~x1x0\"],[\"~x2~x1\",\"x2x0\",\"x1~x0\"]],"
            "\"products\":3,\"literals\":6,\"complete\":true,\"proven\":true}\n");
  PrintMinimalCovers(ring, FindMinimalCovers(ring, 1000, 0), false, text, err);
  EXPECT_EQ(text.str(), "x2x1+~x2~x0+~x1x0\n~x2~x1+x2x0+x1~x0\n");
  EXPECT_EQ(err.str(), "");
}

// With a limit of 1, the first cover is printed, the overflow is reported on err, and "complete"
// turns false while "proven" stays true.
TEST(MinimalCoversOutput, SaysWhenThereAreMoreCoversThanTheLimit) {
  const FunctionDocument ring = Entered({"0,1,2,5,6,7"});
  std::ostringstream out, err;
  const engine::MinimalCovers first = FindMinimalCovers(ring, 1, 0);
  PrintMinimalCovers(ring, first, true, out, err);
  EXPECT_EQ(err.str(), "There are more than 1 minimal covers; the first 1 found are listed.\n");
  EXPECT_NE(out.str().find("\"complete\":false,\"proven\":true"), std::string::npos);
}

}  // namespace
}  // namespace velkarn::cli
