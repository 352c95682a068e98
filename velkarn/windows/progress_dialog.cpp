#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

void ProgressDialog::Show() {
  Visible = true;
  ProgressBar.Position = 0;
  Changed();
}

void ProgressDialog::Close() {
  Visible = false;
  AskToStop();
}

void ProgressDialog::AskToStop() {
  KeepRunning = false;
  Changed();
}

void ProgressDialog::StopProcess() {
  KeepRunning = false;
  ProgressBar.Position = 0;
  CloseButton.Enabled = true;
  Changed();
}

void ProgressDialog::CloseIfIdle() {
  // While an operation is between the two ends of the bar, closing would hide
  // a running loop's only Stop button.
  if (ProgressBar.Position != 0 && ProgressBar.Position != ProgressBar.Max) return;
  Visible = false;
  Changed();
}

void ProgressDialog::SetLabels(const std::string& first, const std::string& time) {
  Heading = first;
  LabelMinTime = time;
  Changed();
}

void ProgressDialog::SetBar(int position, int max) {
  ProgressBar.Max = max;
  ProgressBar.Position = position;
  Changed();
}

void ProgressDialog::StepIt() {
  if (ProgressBar.Position < ProgressBar.Max) ++ProgressBar.Position;
  Changed();
}

void ProgressDialog::SetStopEnabled(bool enabled) {
  StopButton.Enabled = enabled;
  Changed();
}

}  // namespace velkarn
