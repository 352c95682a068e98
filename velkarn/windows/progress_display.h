#pragma once

#include "platform/ports/clock.h"
#include "platform/ports/event_pacer.h"
#include "platform/ports/ui.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn {

class ProgressDialog;

// The progress of one long run shown in the progress dialog: its bar and labels follow
// the stages, its Stop button stops the run, and the window handles its events at
// most every ~10 ms of work. Without a dialog (none in the build) nothing is shown and
// nothing stops the run.
class ProgressDisplay : public engine::RunProgress {
 public:
  ProgressDisplay(ProgressDialog* dialog, platform::Ui& ui, platform::Clock& clock)
      : dialog_(dialog), ui_(ui), pacer_(ui, clock) {}

  void Resume() override;
  void Begin(engine::RunStage stage, int steps) override;
  bool Step(engine::RunStage stage) override;
  bool KeepGoing() override;
  bool StopRequested() override;
  void Stopped(engine::RunStage stage) override;
  void StageDone(engine::RunStage stage) override;

 private:
  bool Running() const;

  ProgressDialog* dialog_;
  platform::Ui& ui_;
  platform::EventPacer pacer_;
};

}  // namespace velkarn
