/*
 * Runs the compare command in process and checks its table and JSON output. It also checks the
 * functions read from canonical and literal entries, and the refusals written to the error stream.
 * Each run collects the exit status and both streams so the tests can match exact text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "velkarn/cli/compare_command.h"

namespace velkarn::cli {
namespace {

struct CliRun {
  int status;
  std::string out, err;
};

// The cheapest criterion defaults to packages; the table test passes depth to move the star
// markers.
CliRun Compare(const std::string& function, bool json, const std::string& cheapest = "packages") {
  CompareOptions options;
  options.function.function = function;
  options.json = json;
  options.cheapest = cheapest;
  std::ostringstream out, err;
  const int status = RunCompare(options, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Splits on newlines so the table rows can be indexed; a trailing newline adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CompareCliTest, TableMarksTheCheapestRowsAndGivesRefusalsTheirReason) {
  const CliRun run = Compare("x2x1+x0", false, "depth");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Two header lines, twenty structure rows and the closing legend line.
  ASSERT_EQ(lines.size(), 2u + 20u + 1u);
  EXPECT_EQ(lines[0], "Function: x2x1+x0");
  EXPECT_THAT(lines[1], ::testing::MatchesRegex("  Structure +Size +Multiplexers +Demultiplexers +"
                                                "Gates +Inverters +Inputs +Depth +Packages"));
  // Three variables cannot fit a two-input multiplexer, so the row carries the refusal text in
  // place of the counts.
  EXPECT_THAT(lines[2], ::testing::MatchesRegex(
                            "  Multiplexer +2 +refused: Realization impossible! The number of "
                            "supplied address inputs is not sufficient!"));
  // One 4-to-1 multiplexer: depth 1, the least.
  EXPECT_THAT(lines[3], ::testing::MatchesRegex("\\* Multiplexer +4 +1×MUX4 +- +- +0 +6 +1 +1"));
  EXPECT_THAT(lines[17],
              ::testing::MatchesRegex("  Multiplexer Tree +2 +2×MUX2 +- +- +0 +6 +2 +2"));
  EXPECT_THAT(lines[20], ::testing::MatchesRegex(
                             "  Multiplexer and Demultiplexer +2 \\+ 4 +1×MUX2 +1×DMUX4 .*"));
  EXPECT_EQ(lines.back(), "* cheapest by Depth");
}

TEST(CompareCliTest, JsonRowsSpellTheStructuresAsRealizeTakesThem) {
  const CliRun run = Compare("x3x1x0+~x3x2+~x3x1", true);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json rows = nlohmann::json::parse(run.out);
  ASSERT_TRUE(rows.is_array());
  // Returns the first row with that structure and size, and that gate family if one is given. A
  // null JSON value means no row matched.
  const auto find = [&](const char* structure, int size, const char* gates = nullptr) {
    for (const nlohmann::json& row : rows) {
      if (row["structure"] == structure && row["size"] == size &&
          (gates == nullptr || row["gate_family"] == gates))
        return row;
    }
    return nlohmann::json();
  };
  const nlohmann::json nand = find("mux-gates", 2, "nand");
  // The expected row shows that refused-only fields are null, and that element counts are keyed by
  // size or gate name.
  EXPECT_EQ(nand, nlohmann::json::parse(R"({"structure": "mux-gates", "size": 2,
      "dmux_size": null, "gate_family": "nand", "realizable": true, "reason": null,
      "multiplexers": {"2": 1}, "demultiplexers": {}, "gate_counts": {"NAND2": 2},
      "inverters": 3, "element_inputs": 10, "depth": 3, "packages": 3})"));
  const nlohmann::json dmux = find("dmux", 2);
  EXPECT_EQ(dmux["realizable"], false);
  EXPECT_EQ(dmux["reason"],
            "Realization impossible! The number of supplied address inputs is not sufficient!");
  EXPECT_TRUE(dmux["packages"].is_null());
  // With four variables, a two-input multiplexer takes one select, so its demultiplexer takes the
  // other three: 8 outputs.
  EXPECT_EQ(find("mux-dmux", 2)["dmux_size"], 8);
  EXPECT_TRUE(find("tree", 4)["gate_family"].is_null());
  // Four variables: four sizes of the multiplexer, of each gate family, of the
  // demultiplexer and of the tree, and three pairs.
  EXPECT_EQ(rows.size(), 6u * 4u + 3u);
}

TEST(CompareCliTest, FunctionsFromTheEntriesAndRefusals) {
  CompareOptions canonical;
  canonical.function.source = FunctionSource::Canonical;
  canonical.function.canonical.ones = "1,3,5,7,6";
  std::ostringstream out, err;
  // Ones 1, 3, 5, 7 give x0, and 6 joins 7 as x2x1. The printed function is the minimized sum.
  ASSERT_EQ(RunCompare(canonical, out, err), 0) << err.str();
  EXPECT_EQ(Lines(out.str())[0], "Function: x0+x2x1");

  CompareOptions literal;
  literal.function.source = FunctionSource::Literal;
  literal.function.literal.text = "x1 + x1x0";
  out.str("");
  ASSERT_EQ(RunCompare(literal, out, err), 0) << err.str();
  // Spaces are accepted, and x1x0 is absorbed by x1.
  EXPECT_EQ(Lines(out.str())[0], "Function: x1");

  const struct {
    const char* function;
    const char* err;
  } refusals[] = {
      {"1",
       "Information: Realization impossible!  The function is constant: it needs no circuit.\n"},
      {"", "Information: No terms entered!\n"},
      {"x3+",
       "Error!: Realization impossible!  The function text is not a sum of products: an empty "
       "term at position 3.\n"},
  };
  for (const auto& r : refusals) {
    const CliRun run = Compare(r.function, true);
    // Every refusal exits with status 2, writes nothing to standard output and writes one message
    // line to the error stream.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, r.err);
  }
}

}  // namespace
}  // namespace velkarn::cli
