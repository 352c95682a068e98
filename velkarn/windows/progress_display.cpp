/*
 * Maps the engine's run stages onto the progress dialog. Begin shows the dialog and resets the
 * bar, and Step advances it and tells whether to go on. StageDone restores the labels or fills the
 * bar, and Stopped closes the dialog. Whether to go on is read from the dialog's KeepRunning flag,
 * which AskToStop, StopProcess and Close clear. With no dialog, every method leaves the run going.
 */
#include "velkarn/windows/progress_display.h"

#include "platform/ports/translation.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

namespace {

const char* const kProgressLabel = VR_TEXT("velkarn::ProgressDialog", "Progress of minimization:");
const char* const kTimeLabel = VR_TEXT("velkarn::ProgressDialog", "Minimization time:");

}  // namespace

// Without a dialog the run always counts as running, so StopRequested then always answers false.
bool ProgressDisplay::Running() const { return dialog_ == nullptr || dialog_->IsRunning(); }

void ProgressDisplay::Resume() {
  if (dialog_ != nullptr) dialog_->SetRunning(true);
}

void ProgressDisplay::Begin(engine::RunStage stage, int steps) {
  if (dialog_ == nullptr) return;
  switch (stage) {
    case engine::RunStage::GeneratingZeros:
      // The zeros stage replaces the heading and empties the time label; StageDone puts both
      // standard labels back.
      dialog_->SetLabels(
          platform::Translate("velkarn::ProgressDialog", "Generating zeros. Please wait..."), "");
      dialog_->Show();
      dialog_->SetBar(0, steps);
      ui_.ProcessEvents();
      break;
    case engine::RunStage::Merging:
      // Shown afresh: a dialog left open by the zeros starts over.
      dialog_->Close();
      ui_.ProcessEvents();
      dialog_->Show();
      dialog_->SetBar(0, steps);
      ui_.ProcessEvents();
      break;
    case engine::RunStage::Expanding:
      dialog_->Show();
      dialog_->SetBar(0, steps);
      ui_.ProcessEvents();
      break;
  }
}

bool ProgressDisplay::Step(engine::RunStage stage) {
  switch (stage) {
    case engine::RunStage::GeneratingZeros:
      // Without a dialog the zeros stage neither paces events nor stops.
      if (dialog_ == nullptr) return true;
      dialog_->StepIt();
      dialog_->SetStopEnabled(true);
      // Events for this stage run through the pacer, unlike merging, whose steps handle events
      // directly twice each.
      pacer_.Tick();
      return Running();
    case engine::RunStage::Merging:
      // A level is long: the window runs before and after the stop is asked for.
      if (dialog_ != nullptr) dialog_->StepIt();
      ui_.ProcessEvents();
      if (!Running()) return false;
      ui_.ProcessEvents();
      return Running();
    case engine::RunStage::Expanding:
      if (dialog_ != nullptr) dialog_->StepIt();
      // Expanding steps only move the bar: they handle no events and never stop the run.
      return true;
  }
  return true;
}

bool ProgressDisplay::KeepGoing() {
  pacer_.Tick();
  return Running();
}

bool ProgressDisplay::StopRequested() { return !Running(); }

void ProgressDisplay::Stopped(engine::RunStage) {
  if (dialog_ != nullptr) dialog_->Close();
}

void ProgressDisplay::StageDone(engine::RunStage stage) {
  if (dialog_ == nullptr) return;
  switch (stage) {
    case engine::RunStage::GeneratingZeros:
      dialog_->SetStopEnabled(true);
      dialog_->SetLabels(platform::Translate("velkarn::ProgressDialog", kProgressLabel),
                         platform::Translate("velkarn::ProgressDialog", kTimeLabel));
      break;
    case engine::RunStage::Merging:
      // Merging ends with Position equal to Max, one of the two states in which CloseIfIdle may
      // hide the dialog.
      dialog_->SetBar(dialog_->ProgressBar.Max, dialog_->ProgressBar.Max);
      break;
    case engine::RunStage::Expanding:
      break;
  }
}

}  // namespace velkarn
