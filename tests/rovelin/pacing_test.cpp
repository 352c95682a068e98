// How the five run buttons and the slowed mode pace a run: which steps comment, colour,
// pause ("p") and wait ("w"). Colours at each stop: ones rows | zeros rows, with
// B ones blue, b dim blue, L lime, l pale green, Y yellow, K khaki, V violet, R red,
// "." button face.
//
// The table: ones rows 01 and 11, zeros row 00. Row 01 tries selection 10 ("~X1"),
// which covers 00 (C: check, X: conflict), then 01 (" X0"), which covers no zeros row
// (C); step by step, the check's question waits before its answer. " X0" is implicant 1 (F: found,
// R: recorded) and covers both ones rows; the search ends (E), the reduction shows the essential
// implicant (Z1, Z2) and ends with every implicant essential (KI) and the three lines of the
// function (+).

#include <gtest/gtest.h>

#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

struct PacingCase {
  const char* name;
  RunButton button;
  bool slowed;
  const char* trace;
};

const PacingCase kCases[] = {
    {"B0", RunButton::RunAll, false, "KI + + + +"},
    {"B1", RunButton::StepByStep, false,
     "C w[Bb,..|Ll] X w[Rb,..|Rl] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 "
     "w[VV,VV|..] Z2 w[VV,VV|..] KI + + + +"},
    {"B2", RunButton::CheckImplicant, false,
     "X w[Rb,..|Rl] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + + +"},
    {"B3", RunButton::NextImplicant, false, "F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + + +"},
    {"B4", RunButton::Reduction, false, "E w[VV,VV|..] Z1 w[VV,VV|..] Z2 w[VV,VV|..] KI + + + +"},
    {"S B0", RunButton::RunAll, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F R p[KY,KY|..] E p[VV,VV|..] Z1 p[VV,VV|..] Z2 p[VV,VV|..] KI "
     "+ + + +"},
    {"S B1", RunButton::StepByStep, true,
     "C w[Bb,..|Ll] X w[Rb,..|Rl] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 "
     "w[VV,VV|..] Z2 w[VV,VV|..] KI + + + +"},
    {"S B2", RunButton::CheckImplicant, true,
     "C X w[Rb,..|Rl] C p[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 p[VV,VV|..] Z2 "
     "p[VV,VV|..] "
     "KI + + + +"},
    {"S B3", RunButton::NextImplicant, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 p[VV,VV|..] Z2 "
     "p[VV,VV|..] "
     "KI + + + +"},
    {"S B4", RunButton::Reduction, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F R p[KY,KY|..] E w[VV,VV|..] Z1 w[VV,VV|..] Z2 w[VV,VV|..] KI "
     "+ + + +"},
};

TEST(Pacing, EachButtonAndTheSlowedModeCommentColourPauseAndWaitAtTheirSteps) {
  for (const PacingCase& p : kCases) {
    SCOPED_TRACE(p.name);
    RunFixture st;
    st.Table({"01", "11"}, {"00"});
    st.Start(p.button, p.slowed);
    EXPECT_EQ(st.controls.Trace(), p.trace);
    // Whatever the pacing, the run ends with the same result on screen.
    EXPECT_EQ(Colours(*st.session.table), "VV,VV|..");
    EXPECT_EQ(st.controls.commentary,
              (std::vector<std::string>{
                  "Implikanty 1 pochłaniają wszystkie wiersze jedynkowe. Nie można "
                  "zredukować zbioru implikantów. To koniec algorytmu.",
                  "", "Funkcja ma postać:", "F =  X0 ", "To jedyny minimalny zbiór implikantów."}));
    EXPECT_EQ(st.session.state, ProgramState::Idle);
    EXPECT_FALSE(st.session.tableClean);
    EXPECT_TRUE(st.controls.NoneDown());
    EXPECT_TRUE(st.controls.enabled[2] && st.controls.enabled[3]);
    EXPECT_TRUE(st.controls.tools);
  }
}

TEST(Pacing, WithNoButtonDownEveryCheckIsShownAndWaitedFor) {
  RunFixture st;
  st.Table({"01", "11"}, {"00"});
  st.clock.stepPerReading = 10;  // events are processed before every selection tried
  // The user raises the button before each selection and presses "Następny implikant"
  // at a wait.
  st.atEvents = [&] {
    if (st.session.state == ProgramState::Running && !st.controls.NoneDown())
      st.controls.Press(RunButton::NextImplicant);
  };
  st.button = RunButton::NextImplicant;
  st.Press(RunButton::NextImplicant);
  st.Drive();
  // No conflict commentary and no red: that is shown under S, B1 and B2 only.
  EXPECT_EQ(st.controls.Trace(),
            "C w[Bb,..|Ll] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + + +");
}

TEST(Pacing, ZeroTempoInTheSlowedModeCommentsEveryStepWithoutStopping) {
  RunFixture st;
  st.Table({"01", "11"}, {"00"});
  st.controls.tempo = 0;
  st.Start(RunButton::RunAll, true);
  EXPECT_EQ(st.controls.Trace(), "C X C F R E Z1 Z2 KI + + + +");
  EXPECT_EQ(st.pauses, 0);
  EXPECT_EQ(st.waits, 0);
}

TEST(Pacing, ThePauseLastsTheTempoInSlicesAndAPressCutsItShort) {
  RunFixture st;
  st.Table({"01", "11"}, {"00"});
  st.controls.tempo = 15;
  std::vector<int> lengths;
  st.atPause = [&] {
    lengths.push_back(*st.controls.resumeAfter);
    if (lengths.size() > 1) return st.Elapse();
    // The press cuts the pause short: the run goes on as soon as the press has been
    // handled, and stops next at the following step, now under "Krok po kroku".
    st.Press(RunButton::StepByStep);
    EXPECT_EQ(st.controls.resumeAfter, 0);
  };
  st.Start(RunButton::RunAll, true);
  EXPECT_EQ(lengths.at(0), 760);  // 750 ms in 20 ms slices
  EXPECT_EQ(st.waits, 1);
  EXPECT_EQ(st.session.state, ProgramState::Idle);
}

TEST(Pacing, PressingNextImplicantAtAWaitStopsNextAtTheFollowingImplicant) {
  RunFixture st;
  // Row 000 tries several selections before its implicant; under "Krok po kroku" the
  // first check already stops.
  st.Table({"000", "011", "110"}, {"001", "100"});
  st.atWait = [&] { st.Press(RunButton::NextImplicant); };
  st.Start(RunButton::StepByStep);
  const std::string trace = st.controls.Trace();
  // The first stop is a check; the next one comes with the first implicant found.
  ASSERT_EQ(trace.substr(0, 2), "C ");
  const std::size_t firstWait = trace.find(" w[");
  const std::size_t secondWait = trace.find(" w[", firstWait + 1);
  const std::string between = trace.substr(firstWait, secondWait - firstWait);
  EXPECT_NE(between.find(" F"), std::string::npos) << trace;
  EXPECT_EQ(between.find(" C"), std::string::npos) << trace;
}

TEST(Pacing, ClosingTheWindowAtAWaitFinishesTheRunSilently) {
  RunFixture st;
  st.Table({"01", "11"}, {"00"});
  st.atWait = [&] { st.Close(); };
  st.Start(RunButton::StepByStep);
  EXPECT_EQ(st.waits, 1);
  EXPECT_EQ(st.session.state, ProgramState::Idle);
  EXPECT_TRUE(st.controls.commentary.empty());
  EXPECT_EQ(st.session.implicantCount, 1);
}

}  // namespace
}  // namespace rovelin::testing
