#pragma once

#include <functional>

namespace velkarn::engine {

// The long stages of work on a function, each with a progress display of its own.
enum class RunStage { GeneratingZeros, Merging, Expanding };

// What a long run asks of whoever watches it: it reports how far it has got and asks
// whether to stop. The window behind it decides what the user sees and when the window
// handles its events (at most every ~10 ms of work).
class RunProgress {
 public:
  virtual ~RunProgress() = default;

  // A run's loop starts: a stop asked for an earlier loop is forgotten.
  virtual void Resume() = 0;
  // A stage large enough to show its progress starts, with `steps` steps.
  virtual void Begin(RunStage stage, int steps) = 0;
  // One step of a shown stage is done; false asks the run to stop.
  virtual bool Step(RunStage stage) = 0;
  // Polled while working; lets the window handle its events now and then. False asks
  // the run to stop.
  virtual bool KeepGoing() = 0;
  // Whether the user asked to stop, without a chance for the window to run.
  virtual bool StopRequested() = 0;
  // The stage ended on a stop.
  virtual void Stopped(RunStage stage) = 0;
  // The stage is over and the run goes on.
  virtual void StageDone(RunStage stage) = 0;
};

// A run nobody watches: it shows nothing and is never stopped.
class UnwatchedRun final : public RunProgress {
 public:
  void Resume() override {}
  void Begin(RunStage, int) override {}
  bool Step(RunStage) override { return true; }
  bool KeepGoing() override { return true; }
  bool StopRequested() override { return false; }
  void Stopped(RunStage) override {}
  void StageDone(RunStage) override {}
};

// A run nobody watches that stops once `stop` answers true (a time limit, a count of
// questions), asked each time the run polls.
class StopWhen final : public RunProgress {
 public:
  explicit StopWhen(std::function<bool()> stop) : stop_(std::move(stop)) {}
  void Resume() override {}
  void Begin(RunStage, int) override {}
  bool Step(RunStage) override { return KeepGoing(); }
  bool KeepGoing() override { return !StopRequested(); }
  bool StopRequested() override { return stop_(); }
  void Stopped(RunStage) override {}
  void StageDone(RunStage) override {}

 private:
  std::function<bool()> stop_;
};

}  // namespace velkarn::engine
