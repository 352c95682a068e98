/*
 * Runs the simulate command in-process on one input combination and checks the values it reports
 * against the function itself. Simulate sets the inputs string and the json flag on its own copy
 * of the options. ElementCount first realizes the same options to learn how many element outputs
 * the simulation should report. The tests check that F agrees with direct evaluation of the parsed
 * sum for every combination, pin the exact text and JSON output for two circuits, and check that
 * malformed combinations and unrealizable designs are refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/velkarn/realization_runs/realize_options_support.h"
#include "velkarn/cli/simulate_command.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn::cli {
namespace {

using testing_support::CliRun;
using testing_support::Options;

CliRun Simulate(RealizeOptions options, const std::string& inputs, bool json = true) {
  options.inputs = inputs;
  options.json = json;
  std::ostringstream out, err;
  const int status = RunSimulate(options, out, err);
  return {status, out.str(), err.str()};
}

// A nonzero realize status is recorded as a test failure before the output is parsed.
int ElementCount(const RealizeOptions& options) {
  RealizeOptions realize = options;
  realize.json = true;
  std::ostringstream out, err;
  EXPECT_EQ(RunRealize(realize, out, err), 0) << err.str();
  return static_cast<int>(nlohmann::json::parse(out.str())["elements"].size());
}

TEST(SimulateCliTest, FIsTheFunctionsValueForEveryCombinationInEveryStructure) {
  const char* text = "x3x1+~x3x0+x3~x1x0";
  // The expected values come from evaluating the parsed products directly, without any circuit.
  const engine::ParsedSum function = engine::ParseSumOfProducts(text);
  const RealizeOptions cases[] = {
      Options(text, "tree", 2),
      Options(text, "mux-gates", 2, 0, "nand"),
      Options(text, "mux-gates", 2, 0, "nor"),
      Options(text, "dmux", 8),
      Options(text, "mux-dmux", 2, 4),
  };
  for (const RealizeOptions& options : cases) {
    SCOPED_TRACE(options.structure + " " + options.gates);
    // Only tree and mux-gates report per-element outputs; the demultiplexer structures report an
    // empty outputs array, so their expected count is 0.
    const bool elements = options.structure == "tree" || options.structure == "mux-gates";
    const int count = elements ? ElementCount(options) : 0;
    // k covers 0 to 15, every combination of x0 to x3, with bit k giving xk.
    for (unsigned k = 0; k < 16; ++k) {
      const CliRun run = Simulate(options, std::to_string(k));
      ASSERT_EQ(run.status, 0) << run.err;
      const nlohmann::json values = nlohmann::json::parse(run.out);
      EXPECT_EQ(values["inputs"], k);
      EXPECT_EQ(values["F"], engine::EvaluateSum(function.Products, k) ? 1 : 0) << k;
      ASSERT_EQ(values["outputs"].size(), static_cast<std::size_t>(count));
      if (elements) {
        EXPECT_EQ(values["outputs"].back(), values["F"]);  // the last element gives F
      } else {
        // Active-low outputs: only the selected one is 0.
        int low = 0;
        // Each comparison that is true adds 1, so this counts the low outputs; exactly one must be
        // selected.
        for (const auto& output : values["demultiplexer_outputs"]) low += output == 0;
        EXPECT_EQ(low, 1);
      }
    }
  }
}

TEST(SimulateCliTest, PrintsFAndEveryElementsOutput) {
  // "NANDs only" for x3x1x0+~x3x2+~x3x1 on a 2-to-1 multiplexer: input 0 (x3 = 0) is
  // NAND(~x2, ~x1) = x2+x1, input 1 is NAND(x1, x0) inverted = x1x0.
  const RealizeOptions gates = Options("x3x1x0+~x3x2+~x3x1", "mux-gates", 2);
  // 0b0100 sets only x2, so x3 = 0 routes input 0, which is x2+x1 = 1, to F.
  EXPECT_EQ(Simulate(gates, "0b0100", false).out,
            "F = 1\nelement 1 (NAND): 1\nelement 2 (NAND): 0\nelement 3 (multiplexer): 1\n");
  // 1 sets only x0, and x3 = 0 again routes x2+x1 = 0.
  EXPECT_EQ(Simulate(gates, "1", false).out,
            "F = 0\nelement 1 (NAND): 0\nelement 2 (NAND): 0\nelement 3 (multiplexer): 0\n");
  // 0b1011 is 11, so x3 = 1 selects x1x0 = 1; the JSON lists the three element outputs in order.
  EXPECT_EQ(Simulate(gates, "0b1011", true).out, "{\"inputs\":11,\"F\":1,\"outputs\":[1,1,1]}\n");

  // x2~x0+x1x0 on a 1-of-8 demultiplexer: outputs 3, 4, 6, 7 into the OR.
  const RealizeOptions dmux = Options("x2~x0+x1x0", "dmux", 8);
  // 5 is not among outputs 3, 4, 6 and 7, so F = 0.
  EXPECT_EQ(Simulate(dmux, "5", false).out,
            "F = 0\ndemultiplexer: output 5 selected (outputs active low)\noutput gate: 0\n");
  // 6 drives output 6 low; that output feeds the OR, so the single group output and F are both 1.
  EXPECT_EQ(Simulate(dmux, "6").out,
            "{\"inputs\":6,\"F\":1,\"outputs\":[],\"demultiplexer_outputs\":[1,1,1,1,1,1,0,1],"
            "\"group_outputs\":[1]}\n");
}

TEST(SimulateCliTest, BadInputCombinationsAreRefusedBeforeTheRealization) {
  // The rejected inputs are empty text, non-digits, values above 1023, a negative number, a bare
  // or non-binary 0b, hex, eleven binary ones (2047) and a trailing space.
  for (const char* bad : {"", "abc", "1024", "-1", "0b", "0b102", "0x3", "0b11111111111", "5 "}) {
    SCOPED_TRACE(bad);
    const CliRun run = Simulate(Options("x1", "tree", 2), bad);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velkarn-cli: --inputs \"" + std::string(bad) +
                           "\" is no input combination: give a number from 0 to 1023 (bit k is "
                           "xk), in decimal or as 0b followed by binary digits\n");
  }
  // Leading zeros and an upper-case 0B prefix are accepted, and 1023, ten binary ones, is the
  // largest value.
  for (const char* good : {"0", "1023", "0b1111111111", "0B1", "007"}) {
    EXPECT_TRUE(ParseInputCombination(good)) << good;
  }
  EXPECT_EQ(ParseInputCombination("0b101"), 5u);

  // A well-formed combination is still refused when the design cannot be realized.
  const CliRun refused = Simulate(Options("x3x1+~x3x0+x3~x1x0", "mux", 2), "3");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("Realization impossible!"), std::string::npos);
}

}  // namespace
}  // namespace velkarn::cli
