/*
 * Tests the minimization steps on a FunctionDocument without windows: CompleteZeros fills the
 * Zeros, MinimizeCompleted writes the cover and reports its end and notices, ExpandLiteral turns a
 * literal text into Ones, and MinimizeExactly replaces an ordinary cover by one with fewest
 * products. ScriptedProgress takes the place of the progress window, logging what each stage
 * reports and answering a stop at a chosen Step or KeepGoing call, so the tests check both the
 * results and the order of progress calls. The exact tests first run the ordinary minimization
 * through Minimized, since MinimizeExactly starts from its cover.
 */
#include "velkarn/document/function_minimization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velkarn/document/exact_minimization.h"

namespace velkarn {
namespace {

using ::testing::ElementsAre;

// Records what a run reports, as short lines, and asks to stop at the given call of
// Step (counted from 1) or KeepGoing; 0 never stops.
class ScriptedProgress : public engine::RunProgress {
 public:
  // Each reported event as a short line such as "begin zeros 256", in order of arrival.
  std::vector<std::string> calls;
  int stopAtStep = 0;
  int stopAtPoll = 0;

  void Resume() override { calls.push_back("resume"); }
  void Begin(engine::RunStage stage, int steps) override {
    calls.push_back("begin " + Name(stage) + " " + std::to_string(steps));
  }
  // Step and KeepGoing keep separate counts; the pre-increment makes the first call 1, so a target
  // of 0 is never matched and never stops.
  bool Step(engine::RunStage) override { return ++steps_ != stopAtStep; }
  bool KeepGoing() override { return ++polls_ != stopAtPoll; }
  // Always false: stops in these tests come only through the answers of Step and KeepGoing.
  bool StopRequested() override { return false; }
  void Stopped(engine::RunStage stage) override { calls.push_back("stopped " + Name(stage)); }
  void StageDone(engine::RunStage stage) override { calls.push_back("done " + Name(stage)); }

 private:
  static std::string Name(engine::RunStage stage) {
    switch (stage) {
      case engine::RunStage::GeneratingZeros:
        return "zeros";
      case engine::RunStage::Merging:
        return "merging";
      case engine::RunStage::Expanding:
        return "expanding";
    }
    // Reached only for a stage outside the three listed.
    return "";
  }
  int steps_ = 0;
  int polls_ = 0;
};

// A document whose Ones are decimal term texts, with no Zeros or don't-cares until a test adds
// them.
FunctionDocument Canonical(std::vector<std::string> ones) {
  FunctionDocument function;
  function.Representation = RepDecimal;
  function.Ones = std::move(ones);
  return function;
}

TEST(FunctionMinimization, ResultsAndTheirMessages) {
  struct Case {
    std::vector<std::string> ones, dontCares;
    MinimizationEnd end;
    std::string text;
    engine::Notices notices;
  };
  // Worked cases: Ones 0, 1, 2 of two variables give ~x0 (covering 0, 2) plus ~x1 (covering 0, 1);
  // Ones 1, 3 with don't-cares 5, 7 are all the odd values, so x0; all four values give the
  // constant 1 with its notice; no Ones but a don't-care give 0; nothing at all leaves the text
  // empty.
  const Case cases[] = {
      {{"0", "1", "2"}, {}, MinimizationEnd::Minimized, "~x0+~x1", {}},
      {{"1", "3"}, {"5", "7"}, MinimizationEnd::Minimized, "x0", {}},
      {{"0", "1", "2", "3"},
       {},
       MinimizationEnd::One,
       "1",
       {engine::Notice::Plain("Function minimizes to '1'!\n\rF=1")}},
      {{},
       {"3"},
       MinimizationEnd::Zero,
       "0",
       {engine::Notice::Plain("Function minimizes to '0'!\n\rF=0")}},
      {{}, {}, MinimizationEnd::NothingToMinimize, "", {}},
  };
  for (const Case& c : cases) {
    FunctionDocument function = Canonical(c.ones);
    function.DontCares = c.dontCares;
    ScriptedProgress progress;
    // These widths are small, so completing the zeros reports nothing.
    EXPECT_THAT(CompleteZeros(function, progress), ElementsAre());
    const MinimizationOutcome outcome = MinimizeCompleted(function, progress);
    EXPECT_EQ(outcome.end, c.end) << c.text;
    EXPECT_EQ(function.FunctionText, c.text);
    EXPECT_EQ(outcome.notices, c.notices) << c.text;
  }
}

TEST(FunctionMinimization, ZerosShowTheirProgressAboveTwoHundredAndAStopKeepsTheRunGoing) {
  // Width 8 from the One 255: 254 zeros to generate, so the stage is shown. A step
  // comes before every value: the stop at the third (value 2) leaves the one zero
  // generated before it, and the minimization goes on.
  FunctionDocument function = Canonical({"0", "255"});
  ScriptedProgress progress;
  // Step 1 comes before value 0 (a One), step 2 before value 1 (generated as a zero), step 3
  // before value 2 stops; "begin zeros 256" counts every value of width 8, not only the 254 zeros.
  progress.stopAtStep = 3;
  EXPECT_THAT(CompleteZeros(function, progress),
              ElementsAre(engine::Notice::Plain("Process stopped!")));
  EXPECT_THAT(function.Zeros, ElementsAre("1"));
  EXPECT_THAT(progress.calls,
              ElementsAre("resume", "begin zeros 256", "stopped zeros", "done zeros"));

  // 200 zeros to generate: nothing is shown.
  FunctionDocument small = Canonical({"255"});
  // Don't-cares 0 to 54 plus the One 255 leave 256 - 56 = 200 zeros, which is not above the
  // threshold, so only "done zeros" is reported.
  for (int k = 0; k < 55; ++k) small.DontCares.push_back(std::to_string(k));
  ScriptedProgress quiet;
  EXPECT_THAT(CompleteZeros(small, quiet), ElementsAre());
  EXPECT_EQ(small.Zeros.size(), 200u);
  EXPECT_THAT(quiet.calls, ElementsAre("done zeros"));
}

TEST(FunctionMinimization, AStopWhileMergingGivesALiteralItsTextBack) {
  // 101 Ones: the merging is shown with a bar of ten levels.
  FunctionDocument function;
  function.Representation = RepLiteral;
  // Even values 0 to 200 fit in 8 bits, matching the eight names added below.
  for (int k = 0; k < 101; ++k) function.Ones.push_back(std::to_string(2 * k));
  for (const char* name : {"x7", "x6", "x5", "x4", "x3", "x2", "x1", "x0"}) {
    function.AddVariableName(name);
  }
  // Text and backup differ so the check after the stop shows which of them is left.
  function.FunctionText = "minimized";
  function.FunctionTextBackup = "x7+x6";
  ScriptedProgress progress;
  EXPECT_THAT(CompleteZeros(function, progress), ElementsAre());
  // Drops the calls made by CompleteZeros so only the merging's are compared.
  progress.calls.clear();
  progress.stopAtPoll = 5;
  const MinimizationOutcome outcome = MinimizeCompleted(function, progress);
  EXPECT_EQ(outcome.end, MinimizationEnd::Stopped);
  EXPECT_THAT(outcome.notices, ElementsAre(engine::Notice::Plain("Process stopped!")));
  EXPECT_EQ(function.FunctionText, "x7+x6");
  EXPECT_THAT(progress.calls, ElementsAre("begin merging 10", "resume", "stopped merging"));
}

TEST(FunctionMinimization, AStoppedExpansionKeepsTheMintermsSeen) {
  FunctionDocument function;
  function.FunctionText = "x2+x1";
  function.FunctionTextBackup = "x2 + x1";
  ScriptedProgress progress;
  engine::Notices notices;
  // Returns false when the run is not stopped; no stage is begun for so small an expansion.
  EXPECT_FALSE(ExpandLiteral(function, "x2+x1", progress, notices));
  EXPECT_THAT(function.Ones, ElementsAre("1", "2", "3"));
  EXPECT_THAT(notices, ElementsAre());
  EXPECT_THAT(progress.calls, ElementsAre("resume"));

  ScriptedProgress stopping;
  stopping.stopAtPoll = 2;
  // The second poll stops the expansion, which returns true and puts FunctionTextBackup back as
  // the text.
  EXPECT_TRUE(ExpandLiteral(function, "x2+x1", stopping, notices));
  EXPECT_THAT(notices, ElementsAre(engine::Notice::Plain("Process stopped!")));
  EXPECT_EQ(function.FunctionText, "x2 + x1");
  EXPECT_THAT(stopping.calls, ElementsAre("resume", "stopped expanding"));
}

// Four variables where the ordinary cover takes 5 products and 4 suffice: each One
// lies in exactly two primes of two combinations.
const std::vector<std::string> kFiveForFour = {"0", "1", "3", "5", "8", "12", "13", "14"};

// Runs the ordinary pipeline on a copy, ignoring notices and outcome, and returns the document
// with its cover in FunctionText.
FunctionDocument Minimized(FunctionDocument function) {
  ScriptedProgress progress;
  CompleteZeros(function, progress);
  MinimizeCompleted(function, progress);
  return function;
}

TEST(ExactMinimization, ReplacesTheCoverByAMinimumOneInTheDocumentedOrder) {
  FunctionDocument canonical = Minimized(Canonical(kFiveForFour));
  // The ordinary cover must have 5 products first; the exact one below has 4 products of 3
  // literals each, hence 12 literals.
  ASSERT_EQ(CountCover(canonical.FunctionText).products, 5);
  ScriptedProgress progress;
  const ExactMinimum exact = MinimizeExactly(canonical, progress);
  EXPECT_EQ(canonical.FunctionText, "x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0");
  EXPECT_EQ(exact.text, canonical.FunctionText);
  EXPECT_EQ(exact.products, 4);
  EXPECT_EQ(exact.literals, 12);
  EXPECT_TRUE(exact.proven);
  EXPECT_EQ(exact.lowerBound, 4);
  EXPECT_EQ(exact.specifiedProducts, 5);

  // A literal function writes its terms with its own names, highest variable first.
  FunctionDocument literal;
  literal.Representation = RepLiteral;
  literal.Ones = kFiveForFour;
  // Four names for four variables: the result is the canonical text with x3, x2, x1, x0 renamed
  // x9, x7, x4, x2.
  for (const char* name : {"x9", "x7", "x4", "x2"}) literal.AddVariableName(name);
  literal = Minimized(literal);
  ScriptedProgress again;
  EXPECT_EQ(MinimizeExactly(literal, again).text, "x9x7~x2+~x9~x7x2+x7~x4x2+~x7~x4~x2");
}

TEST(ExactMinimization, ConstantsAndSingleProductsStayAsTheyAre) {
  struct Case {
    std::string text;
    int products, literals;
  };
  // "0" has no product and "1" one product without literals; none can be made smaller, so each is
  // proven and its ordinary count equals the exact one.
  for (const Case& c : {Case{"0", 0, 0}, Case{"1", 1, 0}, Case{"x3~x1", 1, 2}}) {
    FunctionDocument function;
    function.FunctionText = c.text;
    ScriptedProgress progress;
    const ExactMinimum exact = MinimizeExactly(function, progress);
    EXPECT_EQ(function.FunctionText, c.text);
    EXPECT_EQ(exact.products, c.products) << c.text;
    EXPECT_EQ(exact.literals, c.literals) << c.text;
    EXPECT_TRUE(exact.proven) << c.text;
    EXPECT_EQ(exact.specifiedProducts, c.products) << c.text;
  }
}

TEST(ExactMinimization, AStopBeforeAnyBetterCoverKeepsTheOrdinaryOneUnproven) {
  FunctionDocument function = Minimized(Canonical(kFiveForFour));
  const std::string ordinary = function.FunctionText;
  ScriptedProgress progress;
  // The first poll stops before a better cover is found, so the text and its 5 products stay; the
  // bound is only checked to be at most the true minimum of 4.
  progress.stopAtPoll = 1;
  const ExactMinimum exact = MinimizeExactly(function, progress);
  EXPECT_EQ(function.FunctionText, ordinary);
  EXPECT_EQ(exact.products, 5);
  EXPECT_FALSE(exact.proven);
  EXPECT_LE(exact.lowerBound, 4);
}

}  // namespace
}  // namespace velkarn
