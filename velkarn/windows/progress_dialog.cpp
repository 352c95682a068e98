#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

void ProgressDialog::Show() {
  Visible = true;
  ProgressBar1.Position = 0;
  Changed();
}

void ProgressDialog::Close() {
  Visible = false;
  FormClose();
}

void ProgressDialog::FormClose() {
  KeepRunning = 0;
  Changed();
}

void ProgressDialog::StopProcess() {
  KeepRunning = 0;
  ProgressBar1.Position = 0;
  CloseWindowBtn.Enabled = true;
  Changed();
}

void ProgressDialog::CloseIfIdle() {
  // While an operation is between the two ends of the bar, closing would hide
  // a running loop's only Stop button.
  if (ProgressBar1.Position != 0 && ProgressBar1.Position != ProgressBar1.Max) return;
  Visible = false;
  Changed();
}

void ProgressDialog::SetLabels(const std::string& first, const std::string& time) {
  Heading = first;
  LabelMinTime = time;
  Changed();
}

void ProgressDialog::SetBar(int position, int max) {
  ProgressBar1.Max = max;
  ProgressBar1.Position = position;
  Changed();
}

void ProgressDialog::StepIt() {
  if (ProgressBar1.Position < ProgressBar1.Max) ++ProgressBar1.Position;
  Changed();
}

void ProgressDialog::SetStopEnabled(bool enabled) {
  BtnStopProcess.Enabled = enabled;
  Changed();
}

}  // namespace velkarn
