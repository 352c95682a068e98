#include "velkarn/function/form7d.h"

namespace velkarn {

TForm7::TForm7(Forms& forms) : forms_(forms) { forms_.Form7 = this; }

void TForm7::Show() {
  Visible = true;
  ProgressBar1.Position = 0;
  Changed();
}

void TForm7::Close() {
  Visible = false;
  FormClose();
}

void TForm7::FormClose() {
  KeepRunning = 0;
  Changed();
}

void TForm7::BtnStopProcessClick() {
  KeepRunning = 0;
  ProgressBar1.Position = 0;
  CloseWindowBtn.Enabled = true;
  Changed();
}

void TForm7::CloseWindowBtnClick() {
  // While an operation is between the two ends of the bar, closing would hide
  // a running loop's only Stop button.
  if (ProgressBar1.Position != 0 && ProgressBar1.Position != ProgressBar1.Max) return;
  Visible = false;
  Changed();
}

void TForm7::SetLabels(const std::string& first, const std::string& time) {
  Label1 = first;
  LabelMinTime = time;
  Changed();
}

void TForm7::SetBar(int position, int max) {
  ProgressBar1.Max = max;
  ProgressBar1.Position = position;
  Changed();
}

void TForm7::StepIt() {
  if (ProgressBar1.Position < ProgressBar1.Max) ++ProgressBar1.Position;
  Changed();
}

void TForm7::SetStopEnabled(bool enabled) {
  BtnStopProcess.Enabled = enabled;
  Changed();
}

}  // namespace velkarn
