/*
 * Checks the minimizer through FunctionWindows against exact expected texts, checks the engine's
 * prime implicants directly, and checks what a run leaves in the function document and the
 * windows. The table cases fix the whole text, so merging order, cover order and output order are
 * pinned together. The named tests cover completion of the Zeros, the '1' and '0' messages, empty
 * input, literal variable names, refused terms and the progress dialog.
 */
#include "velkarn/engine/minimizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/engine/prime_implicants.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {
namespace {

using ::testing::ElementsAre;

// One table row. Zeros may be left empty because the run completes them, and expected is the exact
// text, including the order of its terms.
struct CanonicalCase {
  const char* name;
  std::vector<int> ones;
  std::vector<int> zeros;
  std::vector<int> dontCares;
  std::string expected;
};

// Expected texts worked out by hand from the merging order, the cover order
// (smallest implicants visited first) and the output order (largest first,
// each level from its last cube).
const CanonicalCase kCases[] = {
    {"one_var_zero", {0}, {}, {}, "~x0"},
    {"one_var_one", {1}, {}, {}, "x0"},
    {"two_vars_both_primes_needed", {0, 1, 2}, {}, {}, "~x0+~x1"},
    {"two_vars_upper", {1, 2, 3}, {}, {}, "x1+x0"},
    {"two_vars_no_merge", {1, 2}, {}, {}, "x1~x0+~x1x0"},
    {"two_vars_diagonal", {0, 3}, {}, {}, "~x1~x0+x1x0"},
    {"three_vars_single", {5}, {}, {}, "x2~x1x0"},
    {"three_vars_dont_cares", {1, 3}, {}, {5, 7}, "x0"},
    {"three_vars_parity", {1, 2, 4, 7}, {}, {}, "x2~x1~x0+~x2x1~x0+~x2~x1x0+x2x1x0"},
    {"three_vars_consensus_dropped", {1, 3, 6, 7}, {}, {}, "~x2x0+x2x1"},
    {"three_vars_cyclic_six_primes", {1, 2, 3, 4, 5, 6}, {}, {}, "x2~x0+~x1x0+~x2x1"},
    {"two_vars_dont_care_prime_dropped", {0}, {}, {1, 3}, "~x1"},
    {"four_vars_dont_cares_grow_cube", {5}, {}, {7, 13, 15}, "x2x0"},
    {"five_vars_single_literals",
     {1, 2, 4, 8, 16},
     {},
     {},
     "x4~x3~x2~x1~x0+~x4x3~x2~x1~x0+~x4~x3x2~x1~x0+~x4~x3~x2x1~x0+~x4~x3~x2~x1x0"},
    {"six_vars_dont_care_neighbour", {63}, {}, {62}, "x5x4x3x2x1"},
    {"seven_vars_lower_half", Range(0, 64), {64}, {}, "~x6"},
    {"eight_vars_two_neighbours", {127, 255}, {}, {}, "x6x5x4x3x2x1x0"},
    {"nine_vars_dont_care_at_zero", {256}, {}, {0}, "~x7~x6~x5~x4~x3~x2~x1~x0"},
    {"ten_vars_top", {1023}, {}, {}, "x9x8x7x6x5x4x3x2x1x0"},
    {"ten_vars_bottom", {0}, {1023}, {}, "~x9~x8~x7~x6~x5~x4~x3~x2~x1~x0"},
    {"ten_vars_two_corners",
     {0, 1023},
     {},
     {},
     "~x9~x8~x7~x6~x5~x4~x3~x2~x1~x0+x9x8x7x6x5x4x3x2x1x0"},
    {"ten_vars_x9_eliminated", {0, 512}, {}, {}, "~x8~x7~x6~x5~x4~x3~x2~x1~x0"},
    {"ten_vars_upper_half", Range(512, 1024), {}, {}, "x9"},
    {"ten_vars_lower_half", Range(0, 512), {512}, {}, "~x9"},
};

// Lets gtest name a failing row by its name instead of printing its fields.
void PrintTo(const CanonicalCase& c, std::ostream* os) { *os << c.name; }

class CanonicalMinimization : public ::testing::TestWithParam<CanonicalCase> {};

// For example, Ones {0, 1, 2} sort in level 0 to 1, 2, 0, and the pairs (1, 0) and (2, 0) build
// ~x1 then ~x0. Reading level 1 from its last cube then gives ~x0+~x1. No row may raise a message.
TEST_P(CanonicalMinimization, WritesTheSpecifiedText) {
  const CanonicalCase& c = GetParam();
  FunctionWindows windows;
  EXPECT_EQ(windows.MinimizeCanonical(c.ones, c.zeros, c.dontCares), c.expected);
  EXPECT_TRUE(windows.ui.messages.empty());
}

// Each row's name becomes its test's name, so names must be distinct identifiers.
INSTANTIATE_TEST_SUITE_P(HandDerived, CanonicalMinimization, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each expected pair lines up with a positive and a negative mask. For example, {0, 2} has no
// positive bit and negative bit 1, which is ~x1, and {0, 0} is the constant. Only the set of cubes
// is compared, not their order.
TEST(PrimeImplicants, AreTheMergedCubesThatMergeNoFurther) {
  struct Case {
    const char* name;
    std::vector<int> ones, dontCares;
    int width;
    std::vector<engine::Cube> primes;
  };
  const Case cases[] = {
      {"two_merges", {0, 1, 2}, {}, 2, {{0, 2}, {0, 1}}},
      {"no_merge", {1, 2}, {}, 2, {{1, 2}, {2, 1}}},
      {"dont_cares_make_primes_of_their_own", {0}, {1, 3}, 2, {{0, 2}, {1, 0}}},
      {"every_combination_is_the_constant", {0, 1, 2, 3}, {}, 2, {{0, 0}}},
      {"cyclic_six_primes",
       {1, 2, 3, 4, 5, 6},
       {},
       3,
       {{1, 4}, {2, 4}, {4, 2}, {4, 1}, {1, 2}, {2, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(*engine::PrimeImplicants(c.width, c.ones, c.dontCares),
                ::testing::UnorderedElementsAreArray(c.primes))
        << c.name;
  }
}

// With no Zeros given, the width comes from the largest term. 5 needs three bits, so the Zeros are
// the other seven combinations from 0 to 7.
TEST(Minimization, CompletesTheZerosAndWritesTheCover) {
  FunctionWindows windows;
  EXPECT_EQ(windows.MinimizeCanonical({5}), "x2~x1x0");
  EXPECT_EQ(windows.function.Zeros, TextList({"0", "1", "2", "3", "4", "6", "7"}));
  EXPECT_EQ(windows.function.Representation, RepDecimal);
  EXPECT_TRUE(windows.function.FunctionModified);

  FunctionWindows twoVariables;
  EXPECT_EQ(twoVariables.MinimizeCanonical({0, 1, 2}), "~x0+~x1");
  EXPECT_EQ(twoVariables.function.Zeros, TextList({"3"}));

  FunctionWindows withDontCares;
  // Here 7 sets the width to three bits, and neither the Ones nor the Don't cares appear among the
  // Zeros.
  EXPECT_EQ(withDontCares.MinimizeCanonical({1, 3}, {}, {5, 7}), "x0");
  EXPECT_EQ(withDontCares.function.Zeros, TextList({"0", "2", "4", "6"}));
}

TEST(Minimization, KeepsGivenZerosAndInsertsTheMissingOnesInOrder) {
  FunctionWindows windows;
  EXPECT_EQ(windows.MinimizeCanonical({0, 1, 2}, {3}), "~x0+~x1");
  EXPECT_EQ(windows.function.Zeros, TextList({"3"}));

  FunctionWindows partial;
  // 12 sets a width of four bits. The given 2 and 12 stay, and every other combination except 9 is
  // inserted in ascending order.
  partial.MinimizeCanonical({9}, {2, 12});
  EXPECT_EQ(partial.function.Zeros, TextList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "10",
                                              "11", "12", "13", "14", "15"}));
}

// Ones {0, 1, 2, 3} fill every combination of two variables, so no Zeros are left to add.
TEST(Minimization, ConstantOneShowsItsMessageAndSetsStateTen) {
  FunctionWindows windows;
  EXPECT_EQ(windows.MinimizeCanonical({0, 1, 2, 3}), "1");
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Function minimizes to '1'!\n\rF=1"));
  EXPECT_TRUE(windows.ui.messages[0].plain);
  EXPECT_FALSE(windows.mainWindow.Control(MainControl::Realization).Enabled);
  EXPECT_TRUE(windows.function.Zeros.empty());

  // Ones {0} and a Don't care {1}: every combination of the one variable.
  FunctionWindows withDontCare;
  EXPECT_EQ(withDontCare.MinimizeCanonical({0}, {}, {1}), "1");
  EXPECT_THAT(withDontCare.MessageTexts(), ElementsAre("Function minimizes to '1'!\n\rF=1"));

  FunctionWindows tenVariables;
  // 1000 Ones and 24 Don't cares make up all 1024 combinations of ten variables.
  EXPECT_EQ(tenVariables.MinimizeCanonical(Range(0, 1000), {}, Range(1000, 1024)), "1");
}

// Don't cares alone give the text '0' and replace the old text. 5 sets three bits, so the Zeros
// are 0 to 7 except 2 and 5.
TEST(Minimization, OnlyDontCaresMinimizeToZero) {
  FunctionWindows windows;
  windows.function.FunctionText = "old";
  windows.function.DontCares = {"2", "5"};
  windows.parts.runs.MinimizeCanonical();
  EXPECT_EQ(windows.function.FunctionText, "0");
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Function minimizes to '0'!\n\rF=0"));
  EXPECT_EQ(windows.function.Zeros, TextList({"0", "1", "3", "4", "6", "7"}));
}

// Empty Ones leave the text empty and show no message, yet combination 0 is still recorded as a
// Zero.
TEST(Minimization, NoTermsLeaveTheTextAndAddTheZeroZero) {
  FunctionWindows windows;
  EXPECT_EQ(windows.MinimizeCanonical({}), "");
  EXPECT_TRUE(windows.ui.messages.empty());
  EXPECT_EQ(windows.function.Zeros, TextList({"0"}));

  FunctionWindows onlyZeros;
  onlyZeros.function.FunctionText = "x1";
  onlyZeros.function.Zeros = {"6"};
  onlyZeros.parts.runs.MinimizeCanonical();
  EXPECT_EQ(onlyZeros.function.FunctionText, "x1");
}

// Minimize here leaves Ones that were set directly on the document untouched: no Zeros are added,
// the document stays unmodified and the heading gains no FINISHED.
TEST(Minimization, NothingEnteredSinceStartDoesNothing) {
  FunctionWindows windows;
  windows.function.Ones = {"3"};
  windows.parts.runs.Minimize();
  EXPECT_TRUE(windows.function.Zeros.empty());
  EXPECT_FALSE(windows.function.FunctionModified);
  EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization:");
}

TEST(Minimization, LiteralFunctionsAreWrittenWithTheirVariableNames) {
  FunctionWindows windows;
  FunctionDocument& function = windows.function;
  function.Representation = RepLiteral;
  // ~x1+~x1x0 expanded over (x1, x0).
  function.AddVariableName("x1");
  function.AddVariableName("x0");
  function.Ones = {"0", "1"};
  windows.parts.runs.Minimize();
  EXPECT_EQ(function.FunctionText, "~x1");

  // x9~x7x3~x0 + x4~x7 over (x9, x7, x4, x3, x0): bit 4 is x9, bit 0 is x0.
  FunctionWindows named;
  FunctionDocument& five = named.function;
  five.Representation = RepLiteral;
  for (const char* name : {"x9", "x7", "x4", "x3", "x0"}) five.AddVariableName(name);
  std::vector<int> minterms;
  // Bit 4 down to bit 0 stand for x9, x7, x4, x3 and x0. The expected text is the bit-named cover
  // ~x3x2+x4~x3x1~x0 with those names substituted, largest cube first.
  for (int m = 0; m < 32; ++m) {
    const bool x9 = m & 16, x7 = m & 8, x4 = m & 4, x3 = m & 2, x0 = m & 1;
    if ((x9 && !x7 && x3 && !x0) || (x4 && !x7)) minterms.push_back(m);
  }
  five.Ones = Lines(minterms);
  named.parts.runs.Minimize();
  EXPECT_EQ(five.FunctionText, "~x7x4+x9~x7x3~x0");
  EXPECT_EQ(five.Representation, RepLiteral);
}

TEST(Minimization, TermsThatDoNotFitTheEngineAreRefusedWithAMessage) {
  // Lists read from a file are taken as given; a line that is no term must not
  // reach the engine.
  FunctionWindows windows;
  // A line that is not a number stops the run with an error and leaves the text empty.
  windows.function.Ones = {"3", "abc"};
  windows.parts.runs.MinimizeCanonical();
  EXPECT_EQ(windows.function.FunctionText, "");
  EXPECT_THAT(windows.MessageTexts(), ElementsAre("Error with minimization!"));

  FunctionWindows unsorted;
  // 6 has two positive bits and 1 has one, so level 0 holds 6 then 1. Neither merges, and reading
  // from the last cube prints 1 first.
  unsorted.function.Ones = {"6", "1"};
  unsorted.function.FunctionText.clear();
  unsorted.parts.runs.MinimizeCanonical();
  EXPECT_EQ(unsorted.function.FunctionText, "~x2~x1x0+x2x1~x0");
}

// After a run the dialog is hidden, its heading reads FINISHED, the time is given in whole seconds
// and Stop is disabled.
TEST(Minimization, FinishedRunLabelsTheDialogWithTheWholeSeconds) {
  FunctionWindows windows;
  windows.clock.seconds = 100;
  windows.MinimizeCanonical({5});
  EXPECT_FALSE(windows.progressDialog.Visible);
  EXPECT_EQ(windows.progressDialog.Heading, "Progress of minimization: FINISHED!");
  EXPECT_EQ(windows.progressDialog.LabelMinTime, "Minimization time: 0s");
  EXPECT_FALSE(windows.progressDialog.StopButton.Enabled);
}

}  // namespace
}  // namespace velkarn::testing
