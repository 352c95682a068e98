/*
 * Runs the realize and verify commands in-process, capturing each command's exit status and both
 * output streams, and checks what they produce. Realize sets the json flag on its own copy of the
 * options, so most tests parse standard output as a JSON model. Verify passes the options through
 * unchanged and prints a bare "ok" line on success. The tests cover the model's shape,
 * verification of every structure, entry from a ones list or from literal text, and refusals that
 * write only to standard error with status 2.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/velkarn/realization_runs/realize_options_support.h"
#include "velkarn/cli/realize_command.h"

namespace velkarn::cli {
namespace {

using testing_support::CliRun;
using testing_support::Options;

// The options are taken by value, so setting json here leaves the caller's copy unchanged; the
// literal-entry test passes false to get the text form.
CliRun Realize(RealizeOptions options, bool json = true) {
  options.json = json;
  std::ostringstream out, err;
  // Output is captured rather than printed, so a test can compare whole streams, including an
  // empty standard output on refusal.
  const int status = RunRealize(options, out, err);
  return {status, out.str(), err.str()};
}

CliRun Verify(const RealizeOptions& options) {
  std::ostringstream out, err;
  const int status = RunVerify(options, out, err);
  return {status, out.str(), err.str()};
}

TEST(RealizeCliTest, JsonHoldsTheWholeModelAtFullArrayLengths) {
  // A tree of size 2 gives the two-element model checked below.
  const CliRun run = Realize(Options("x3x1+~x3x0+x3~x1x0", "tree", 2));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json model = nlohmann::json::parse(run.out);
  EXPECT_EQ(model["structure"], "Multiplexer Tree");
  EXPECT_EQ(model["function"], "x3x1+~x3x0+x3~x1x0");
  ASSERT_EQ(model["elements"].size(), 2u);
  // Index 1 is the second element, and the checks expect it to carry Id 2 and Level 0, so the top
  // of the tree is listed last.
  const nlohmann::json& top = model["elements"][1];
  EXPECT_EQ(top["Id"], 2);
  EXPECT_EQ(top["Level"], 0);
  EXPECT_EQ(top["Kind"], 0);
  EXPECT_EQ(top["SelectCount"], 1);  // size 2: one address input
  // With one select input, the label and input arrays still have their full lengths of 4 and 16
  // rather than only the entries the element uses.
  EXPECT_EQ(top["SelectLabels"].size(), 4u);
  EXPECT_EQ(top["InputSource"].size(), 16u);
  EXPECT_EQ(top["InputInverted"].size(), 16u);
  EXPECT_EQ(top["InputLabels"].size(), 16u);
  EXPECT_EQ(top["InputSource"][1], 1);
  // Input 1 is fed from source 1 and is labelled with the function it carries.
  EXPECT_EQ(top["InputLabels"][1], "x1+~x1x0");
  // These layout fields must be present, but their values are not checked.
  for (const char* key : {"Row", "X", "Y", "OutputInverted"}) EXPECT_TRUE(top.contains(key)) << key;
  // The Dmux and MdMux sections appear at full length even for a tree, and a tree records no
  // output groups.
  EXPECT_EQ(model["Dmux"]["Used"].size(), 16u);
  EXPECT_EQ(model["MdMux"]["InputGroup"].size(), 16u);
  EXPECT_EQ(model["MdDmux"]["SelectLabels"].size(), 4u);
  EXPECT_TRUE(model["OutputGroups"].empty());
}

TEST(RealizeCliTest, MuxDmuxJsonListsTheRecordedGroups) {
  // A multiplexer of size 2 with a demultiplexer of size 8 records exactly one output group.
  const CliRun run = Realize(Options("x3x2+x3~x1x0+~x3x1", "mux-dmux", 2, 8));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json model = nlohmann::json::parse(run.out);
  EXPECT_EQ(model["structure"], "Multiplexer and Demultiplexer");
  ASSERT_EQ(model["OutputGroups"].size(), 1u);
  // Group 0 is not direct, and its Used array marks demultiplexer output 4.
  EXPECT_EQ(model["OutputGroups"][0]["Direct"], 0);
  EXPECT_EQ(model["OutputGroups"][0]["Used"][4], 1);
  EXPECT_EQ(model["MdMux"]["InputGroup"][1], 1);
  // The demultiplexer's first select line is x1.
  EXPECT_EQ(model["MdDmux"]["SelectLabels"][0], "x1");
}

TEST(RealizeCliTest, EveryStructureVerifies) {
  const char* text = "x9x7~x3+~x9x5x0+x7x5x3~x0+~x7~x5";
  // There is one case per structure and gate family; each is sized to fit except the dmux case,
  // which must be refused.
  const RealizeOptions cases[] = {
      Options(text, "tree", 2),
      Options(text, "mux-gates", 4, 0, "nand"),
      Options(text, "mux-gates", 2, 0, "nor"),
      Options(text, "mux-gates", 8, 0, "and-or-not"),
      Options(text, "dmux", 16) /* refused: five variables */,
      Options(text, "mux-dmux", 4, 8),
  };
  for (const RealizeOptions& options : cases) {
    // The trace names the failing case, since every case runs inside one test.
    SCOPED_TRACE(options.structure);
    const CliRun run = Verify(options);
    // Verify also refuses with status 2, so the dmux case checks only the status and skips the ok
    // line.
    if (options.structure == "dmux") {
      EXPECT_EQ(run.status, 2);
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.err;
    // On success Verify prints exactly "ok" and a newline.
    EXPECT_EQ(run.out, "ok\n");
  }
}

TEST(RealizeCliTest, TheFunctionMayBeMinimizedFromTheCanonicalOrLiteralEntry) {
  // With empty function text, the source field makes the command read the function from the ones
  // list instead.
  RealizeOptions canonical = Options("", "mux", 4);
  canonical.source = FunctionSource::Canonical;
  // Over x2x1x0, the odd minterms 1, 3, 5 and 7 give x0, and 6 with 7 gives x2x1, hence x0+x2x1.
  canonical.canonical.ones = "1,3,5,7,6";
  const CliRun fromOnes = Realize(canonical);
  ASSERT_EQ(fromOnes.status, 0) << fromOnes.err;
  EXPECT_EQ(nlohmann::json::parse(fromOnes.out)["function"], "x0+x2x1");

  RealizeOptions literal = Options("", "dmux", 4);
  literal.source = FunctionSource::Literal;
  // x1x0 is absorbed by x1, so only x1 is realized, on a 1-of-2 demultiplexer feeding an OR.
  literal.literal.text = "x1 + x1x0";
  // json false selects the text form compared below.
  const CliRun fromText = Realize(literal, false);
  ASSERT_EQ(fromText.status, 0) << fromText.err;
  EXPECT_EQ(fromText.out, "Demultiplexer: x1\ndemultiplexer 1 of 2, OR\n");
}

TEST(RealizeCliTest, RefusalsGoToStandardErrorWithStatusTwo) {
  // Each case pairs the options with the exact standard-error text expected from both commands.
  struct Case {
    RealizeOptions options;
    const char* err;
  } cases[] = {
      {Options("x3x1+~x3x0+x3~x1x0", "mux"),
       "Warning!: Realization impossible!  The number of supplied address inputs is not "
       "sufficient!\n"},
      {Options("1", "tree"),
       "Information: Realization impossible!  The function is constant: it needs no circuit.\n"},
      {Options("0", "mux-gates"),
       "Information: Realization impossible!  The function is constant: it needs no circuit.\n"},
      {Options("x12", "tree"),
       "Error!: Realization impossible!  The function text is not a sum of products: unexpected "
       "\"2\" at position 3.\n"},
      {Options("", "tree"), "Information: No terms entered!\n"},
      // The multiplexer-and-demultiplexer sizes are not chosen by default.
      {Options("x2x1+x0", "mux-dmux"),
       "Warning!: Realization impossible!  The multiplexer and the demultiplexer must together "
       "have 3 address inputs, one for each variable of the function.\n"},
      {Options("x2x1+x0", "mux-dmux", 2, 2),
       "Warning!: Realization impossible!  The multiplexer and the demultiplexer must together "
       "have 3 address inputs, one for each variable of the function.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.function);
    // Both commands run on the same options and must refuse identically, with status 2, an empty
    // standard output and the same message.
    for (const CliRun& run : {Realize(c.options), Verify(c.options)}) {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, c.err);
    }
  }
}

}  // namespace
}  // namespace velkarn::cli
