#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/ports/clock.h"
#include "rovelin/core/method_run.h"
#include "rovelin/windows/run_controls.h"
#include "rovelin/windows/session.h"

namespace rovelin {

// Plays the method's steps in the window: turns each step into cell colours,
// commentary, implicant entries, notes and covered marks, and stops where the pacing
// says: a tempo pause (the slowed mode) or a wait for the user (the step buttons).
//
// It never blocks. A stop asks the controls for a resumption (a timer) or waits for the
// next press of a run button; between stops it plays steps until about 10 ms have
// passed and then lets the window handle its events. The pacing (which button is down,
// the slowed mode, the tempo) is read lazily, at each decision point of a step, so a
// press during a pause or a wait steers the rest of the run.
class RunPresenter {
 public:
  RunPresenter(Session& session, RunControls& controls, platform::Clock& clock);

  // A press of one of the five run buttons, after the group's rule: starts a run when
  // none is in progress; during a pause or a wait the run goes on once the event has
  // been handled (a wait only if a button is still down then).
  void RunButtonPressed(RunButton button);
  // The resumption that the presenter scheduled.
  void Resume();
  // Plays the rest of a run in progress at once, without stopping (the window closes).
  void Finish();
  // The learning mode's answers: the search and the reduction played to the end at
  // once; the caller has made the run silent and unpaced.
  void SolveAtOnce();
  // The reduction alone over the session's coverage lists, played to the end at once.
  void ReduceAtOnce();
  // The reduction alone over the session's coverage lists, paced.
  void StartReduction();

  bool Running() const { return method_ != nullptr; }
  bool Pausing() const { return stop_ == Stop::Pause; }
  bool Waiting() const { return stop_ == Stop::Wait; }
  // The run has stopped only to let the window handle its events.
  bool Yielding() const { return stop_ == Stop::Yield; }

 private:
  enum class Stop { None, Yield, Pause, CutShort, Wait };
  struct Op {
    enum Kind { Do, PauseIf, WaitIf } kind;
    std::function<bool()> action;  // for PauseIf and WaitIf: whether to stop
  };

  void Start();
  void Begin(std::unique_ptr<MethodRun> method, bool wholeRun, bool atOnce);
  void Play();
  void End();
  StepDetail Detail() const;
  void Present(const MethodStep& step);
  void PresentCheck(const MethodStep& step);
  void PresentFound(const MethodStep& step);
  void PresentRecord(const MethodStep& step);
  void PresentSearchDone();
  void PresentEssential(const MethodStep& step);
  void PresentEssentialRows(const MethodStep& step);
  void PresentSubset(const MethodStep& step);
  void PresentFinished(const MethodStep& step);
  void Do(std::function<void()> action);
  void PauseIf(std::function<bool()> condition);
  void WaitIf(std::function<bool()> condition);
  // The reduction's pause after a step it showed: the tempo, then a wait while "Krok po
  // kroku" or "Redukcja implikantów" is down.
  void ReductionPause();

  // The pacing: the slowed mode, which run button is down, none down.
  bool Slowed() const { return controls_.Slowed(); }
  bool RunAllDown() const { return controls_.IsDown(RunButton::RunAll); }
  bool StepByStepDown() const { return controls_.IsDown(RunButton::StepByStep); }
  bool CheckImplicantDown() const { return controls_.IsDown(RunButton::CheckImplicant); }
  bool NextImplicantDown() const { return controls_.IsDown(RunButton::NextImplicant); }
  bool ReductionDown() const { return controls_.IsDown(RunButton::Reduction); }
  bool NoneDown() const {
    return !RunAllDown() && !StepByStepDown() && !CheckImplicantDown() && !NextImplicantDown() &&
           !ReductionDown();
  }

  void ShowCheck(int i, std::uint64_t subset, int k);
  // The term's text, kept while the same term is shown step after step.
  const std::string& Term(int r, std::int64_t s);

  Session& session_;
  RunControls& controls_;
  platform::Clock& clock_;
  std::unique_ptr<MethodRun> method_;
  std::deque<Op> ops_;
  Stop stop_ = Stop::None;
  bool wholeRun_ = false;  // a visualisation run: the editing lock is lifted at its end
  bool atOnce_ = false;    // no stops and no yields
  std::int64_t lastYield_ = 0;
  bool resumedFromYield_ = false;  // the subset about to start has had its events
  bool decision_ = false;          // a condition that a step's later stops depend on
  int termRow_ = -1;
  std::int64_t termSubset_ = -1;
  std::string term_;
  std::string essential_;  // the essential numbers as the commentary writes them
  std::string setAside_;
};

}  // namespace rovelin
