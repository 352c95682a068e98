#pragma once

#include <string>

namespace rovelin {

// The five run buttons, one group: at most one is down, and pressing the one that is
// down raises it. Which one is down steers the pacing of a run.
enum class RunButton { RunAll, StepByStep, CheckImplicant, NextImplicant, Reduction };
constexpr RunButton kRunButtons[] = {RunButton::RunAll, RunButton::StepByStep,
                                     RunButton::CheckImplicant, RunButton::NextImplicant,
                                     RunButton::Reduction};

// What a run needs from its window: the run buttons, the slow-down switch and its tempo
// slider, the editing controls of the tool bar, the commentary memo, and a timer that
// resumes the run. The main window implements it over its state; tests and the
// benchmarks over plain fields.
class RunControls {
 public:
  virtual ~RunControls() = default;

  virtual bool IsDown(RunButton button) const = 0;
  // Puts a button down or raises it without running its click handler.
  virtual void SetDown(RunButton button, bool down) = 0;
  virtual void SetEnabled(RunButton button, bool enabled) = 0;
  // The slowed mode (the tempo slider shown) and the slider's position, 0 to 30.
  virtual bool Slowed() const = 0;
  virtual int Tempo() const = 0;
  // Enables or disables the tool bar's editing controls (files, dimensions, random
  // data, learning mode); the table's own cells and fields are the table model's.
  virtual void SetToolsEnabled(bool enabled) = 0;
  // The commentary memo: emptied, or one more line added (a line may hold "\r\n").
  virtual void ClearCommentary() = 0;
  virtual void AddCommentaryLine(const std::string& line) = 0;
  // Asks for RunPresenter::Resume after this many milliseconds (0: once the pending
  // events are handled); a new request replaces the previous one.
  virtual void ScheduleResume(int milliseconds) = 0;
  virtual void CancelResume() = 0;
};

}  // namespace rovelin
