/*
 * Checks the engine's function and cover values on small fixed cases: the faults reported for
 * invalid functions, unlisted terms reading as Zeros, the bit width of a term, writing and parsing
 * sums of products, how Minimize reports its end, when MinimizeExactly replaces a cover, and how
 * Realize treats a constant and a single product.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn::engine {
namespace {

TEST(FunctionValue, FaultsNameWhatIsWrong) {
  struct Case {
    Function function;
    std::optional<std::string> fault;
  } cases[] = {
      {{3, {1, 3, 5}, {7}}, std::nullopt},
      {{0, {0}, {}}, std::nullopt},
      {{11, {}, {}}, "a function has 0 to 10 variables, not 11"},
      {{2, {4}, {}}, "term 4 is outside 0..3"},
      {{2, {-1}, {}}, "term -1 is outside 0..3"},
      {{3, {1, 1}, {}}, "term 1 is listed twice"},
      {{3, {1}, {1}}, "term 1 is both a One and a Don't care"},
  };
  // FunctionFault returns nullopt for a valid function, including one of 0 variables with term 0,
  // and otherwise a message naming the bad count or term.
  for (const Case& c : cases) EXPECT_EQ(FunctionFault(c.function), c.fault);
}

TEST(FunctionValue, EveryTermNotListedIsAZero) {
  const Function function{3, {6, 1}, {3}};
  // Zeros lists, in ascending order, every term in 0..7 that is neither a One nor a Don't care,
  // whatever order the Ones were given in.
  EXPECT_EQ(function.Zeros(), (std::vector<int>{0, 2, 4, 5, 7}));
  EXPECT_EQ(function.ValueAt(6), Function::Value::One);
  EXPECT_EQ(function.ValueAt(3), Function::Value::DontCare);
  EXPECT_EQ(function.ValueAt(7), Function::Value::Zero);
  // WidthFor gives the bits needed to write a term. 5 is 101, so 3; 0 still takes 1 and a negative
  // value 0. 1024 would need 11 bits, past the 10-variable limit, so it gives -1.
  EXPECT_EQ(WidthFor(-1), 0);
  EXPECT_EQ(WidthFor(0), 1);
  EXPECT_EQ(WidthFor(5), 3);
  EXPECT_EQ(WidthFor(1023), 10);
  EXPECT_EQ(WidthFor(1024), -1);
}

TEST(CoverValue, WritesAndReadsBackTheSameSum) {
  for (const std::string text : {"0", "1", "x9~x7x3~x0+x4", "~x1+x0"}) {
    const engine::ParsedSum parsed = engine::ParseSumOfProducts(text);
    ASSERT_TRUE(parsed.Ok()) << text;
    // Each text must survive a parse and a write unchanged, including the constants 0 and 1 and
    // products whose variables are not contiguous.
    const Cover cover{parsed.Products};
    EXPECT_EQ(WriteSumOfProducts(cover), text);
  }
  const Cover named{{engine::CubeFromValueAndCare(0b10, 0b11), engine::Cube{}}};
  // CubeFromValueAndCare(0b10, 0b11) has x1 set and x0 clear. The names map bit 0 to x3 and bit 1
  // to x8, giving x8~x3, and the empty Cube writes nothing, leaving the trailing +.
  EXPECT_EQ(WriteProducts(named, {"x3", "x8"}), "x8~x3+");
}

TEST(Minimization, GivesTheCoverAndHowItEnded) {
  struct Case {
    Function function;
    MinimizationEnd end;
    std::string cover;
  } cases[] = {
      {{2, {0, 1, 2}, {}}, MinimizationEnd::Minimized, "~x0+~x1"},
      {{3, {1, 3}, {5, 7}}, MinimizationEnd::Minimized, "x0"},
      {{2, {0, 1, 3}, {2}}, MinimizationEnd::One, "1"},
      {{2, {}, {3}}, MinimizationEnd::Zero, "0"},
      {{2, {}, {}}, MinimizationEnd::NothingToMinimize, "0"},
  };
  // A function with no Ones is Zero when a Don't care exists and NothingToMinimize when no term is
  // listed, both written 0. Ones and Don't cares filling every term give One.
  for (const Case& c : cases) {
    const Minimized minimized = Minimize(c.function);
    EXPECT_EQ(minimized.end, c.end) << c.cover;
    EXPECT_EQ(WriteSumOfProducts(minimized.cover), c.cover);
  }
}

TEST(Minimization, ExactSearchKeepsOrReplacesTheOrdinaryCover) {
  // The cyclic function of three variables: the ordinary cover needs 4 products here,
  // the minimum is 3.
  const Function cyclic{3, {1, 2, 3, 4, 5, 6}, {}};
  const Minimized ordinary = Minimize(cyclic);
  // MinimizeExactly is handed the ordinary cover to compare against; it reports that cover's
  // product count and a proven cover that reaches its lower bound.
  const ExactResult exact = MinimizeExactly(cyclic, ordinary.cover);
  EXPECT_TRUE(exact.proven);
  EXPECT_EQ(exact.lowerBound, 3);
  EXPECT_EQ(exact.cover.products.size(), 3u);
  EXPECT_EQ(exact.ordinaryProducts, static_cast<int>(ordinary.cover.products.size()));
  for (int term = 0; term < 8; ++term) {
    // Every term must evaluate to whether it is a One; this function has no Don't cares to excuse.
    EXPECT_EQ(exact.cover.Evaluate(term), cyclic.ValueAt(term) == Function::Value::One);
  }
  const Cover single{{engine::CubeFromValueAndCare(1, 1)}};
  const ExactResult kept = MinimizeExactly({1, {1}, {}}, single);
  // A cover that is already one literal, x0, comes back as given and is marked as not replaced.
  EXPECT_FALSE(kept.replacedOrdinary);
  EXPECT_EQ(kept.cover, single);
}

TEST(Realization, RefusesAConstantAndRealizesAProduct) {
  engine::Design design;
  design.MuxAddressInputs = 3;
  // Cube{} has no literals, so it is the constant 1, which Realize refuses instead of building a
  // circuit.
  const Realization constant = Realize(Cover{{engine::Cube{}}}, design);
  EXPECT_EQ(constant.outcome, engine::RealizationOutcome::ConstantFunction);
  const Realization product = Realize(Cover{{engine::CubeFromValueAndCare(0b01, 0b11)}}, design);
  ASSERT_EQ(product.outcome, engine::RealizationOutcome::Realized);
  EXPECT_EQ(product.structureName, "Multiplexer");
  EXPECT_EQ(product.design.MuxAddressInputs, 2);  // lowered to the cover's variables
  EXPECT_EQ(product.circuit.ElementCount, 1);
}

}  // namespace
}  // namespace velkarn::engine
