/*
 * Randomized property tests over many structures and sizes. RandomSum builds a sum that names
 * exactly the requested number of variables. RealizeEverywhere realizes each text in every design.
 * An accepted circuit must simulate to the function, and a refusal must be one the rules allow.
 * Fixed seeds make every run repeat the same texts. The accepted counter adds up over all calls
 * made in one test.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn {
namespace {

using testing::MakeDesign;
using testing::MdDesign;

// A random sum of products over `variables` distinct variables of x0..x9, each named
// at least once; not minimized.
std::string RandomSum(std::mt19937& random, int variables) {
  // Shuffling and taking the first `variables` entries picks distinct variables; sorting them in
  // descending order puts higher indices first in each term, as in "x9~x3".
  std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(all.begin(), all.end(), random);
  std::vector<int> chosen(all.begin(), all.begin() + variables);
  std::sort(chosen.rbegin(), chosen.rend());
  const int terms = std::uniform_int_distribution<int>(1, 12)(random);
  std::string sum;
  // The loop goes past the random term count until every chosen variable appears. Each term names
  // a variable at most once, so no term names one both ways.
  for (int t = 0; t < terms || engine::CountVariables(sum) < variables; ++t) {
    std::string term;
    for (int v : chosen) {
      // 0 leaves the variable out, 1 writes it plain and 2 writes it negated.
      const int pick = std::uniform_int_distribution<int>(0, 2)(random);
      if (pick == 0) continue;
      term += (pick == 1 ? "x" : "~x") + std::to_string(v);
    }
    // An empty term falls back to one plain variable, and t % variables rotates through the chosen
    // variables from term to term.
    if (term.empty()) term = "x" + std::to_string(chosen[t % variables]);
    if (!sum.empty()) sum += '+';
    sum += term;
  }
  return sum;
}

class RealizationPropertyTest : public ::testing::Test, public testing::RealizationWindows {
 protected:
  // Realizes the text in every structure, size and gate family; the accepted ones must
  // agree with the function, the refused ones must be those the rules refuse.
  void RealizeEverywhere(const std::string& text) {
    SCOPED_TRACE(text);
    const int v = engine::CountVariables(text);
    std::vector<engine::Design> designs;
    // Each size gives 1 plain multiplexer, 3 gate families, 1 tree, 1 demultiplexer and 4 pairs:
    // 10 designs, so 40 in all.
    for (int size = 1; size <= 4; ++size) {
      designs.push_back(MakeDesign(engine::Multiplexer, size));
      for (engine::GateFamily family : {engine::NandOnly, engine::NorOnly, engine::AndOrNot}) {
        designs.push_back(MakeDesign(engine::Multiplexer, size, true, family));
      }
      designs.push_back(MakeDesign(engine::MultiplexerTree, size));
      designs.push_back(MakeDesign(engine::Demultiplexer, size));
      for (int dmux = 1; dmux <= 4; ++dmux) designs.push_back(MdDesign(size, dmux));
    }
    for (const engine::Design& design : designs) {
      SCOPED_TRACE(::testing::Message()
                   << "structure " << design.Structure << " gates " << design.UseGates << "/"
                   << design.Gates << " sizes " << design.MuxAddressInputs << " "
                   << design.MdMuxAddressInputs << "+" << design.MdDmuxAddressInputs);
      ui.messages.clear();
      Realize(text, design);
      bool mustAccept = true;
      // Only the demultiplexer and the pair have size rules here. A demultiplexer needs at least v
      // address inputs, and the pair needs exactly v between them; every other design must accept.
      if (design.Structure == engine::Demultiplexer) mustAccept = design.DmuxAddressInputs >= v;
      if (design.Structure == engine::MultiplexerAndDemultiplexer) {
        mustAccept = design.MdMuxAddressInputs + design.MdDmuxAddressInputs == v;
      }
      const bool singleMux = design.Structure == engine::Multiplexer && !design.UseGates;
      if (ui.messages.empty()) {
        ASSERT_TRUE(Realized());
        ++accepted;
        const auto mismatch = engine::VerifyCircuit(
            diagram.Circuit, engine::CircuitKindOf(design.Structure), testing::Sum(text));
        ASSERT_EQ(mismatch, std::nullopt) << engine::DescribeMismatch(*mismatch);
      } else {
        // A refusal passes only if the rules demand it, or if a plain multiplexer has v > min(A,
        // v) + 1. For v = 4 and A = 1, 4 > 2 allows it; for v = 2 and A = 4, min gives 2 and 2 > 3
        // forbids it.
        ASSERT_TRUE(Refused()) << ui.messages[0].text;
        // A single multiplexer may be refused for a function it cannot realize alone,
        // never for one of at most A + 1 variables.
        EXPECT_TRUE(!mustAccept || (singleMux && v > std::min(design.MuxAddressInputs, v) + 1))
            << ui.messages[0].text;
      }
    }
  }

  int accepted = 0;
};

TEST_F(RealizationPropertyTest, RandomSumsOfTwoToTenVariablesAreRealizedCorrectly) {
  // A fixed seed makes the same 36 texts every run; with 40 designs each, that is 1440
  // realizations, of which more than 500 must be accepted.
  std::mt19937 random(20261214);
  for (int variables = 2; variables <= 10; ++variables) {
    for (int n = 0; n < 4; ++n) RealizeEverywhere(RandomSum(random, variables));
  }
  EXPECT_GT(accepted, 500);
}

TEST_F(RealizationPropertyTest, RandomMinimizedFunctionsAreRealizedCorrectly) {
  std::mt19937 random(1214);
  for (int variables : {2, 3, 5, 7, 9, 10}) {
    for (int n = 0; n < 2; ++n) {
      // A random set of ones with the top variable named, minimized canonically.
      std::vector<std::string> ones{std::to_string(1 << (variables - 1))};
      for (int m = 0; m < (1 << variables); ++m) {
        if (random() % 2 == 0 && m != (1 << (variables - 1))) ones.push_back(std::to_string(m));
      }
      function.Ones = ones;
      // Clearing zeros and don't-cares leaves only the random ones to minimize.
      function.Zeros.clear();
      function.DontCares.clear();
      parts.runs.MinimizeCanonical();
      // A minimized result that names no variable is skipped, because it has nothing to realize.
      if (engine::CountVariables(function.FunctionText) < 1) continue;
      RealizeEverywhere(function.FunctionText);
    }
  }
}

}  // namespace
}  // namespace velkarn
