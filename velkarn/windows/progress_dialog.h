#pragma once

#include <functional>
#include <string>

#include "platform/ports/translation.h"

namespace velkarn {

// The progress dialog of long function operations: a bar, two labels, Stop and
// Close. Shown without modality above the size thresholds of its users.
class ProgressDialog {
 public:
  struct Bar {
    int Min = 0;
    int Max = 1024;
    int Position = 0;
  };
  struct Button {
    std::string Caption;
    bool Enabled = true;
  };

  std::string Caption = platform::Translate("velkarn::ProgressDialog", "Progress");
  std::string Heading = platform::Translate("velkarn::ProgressDialog", "Progress of minimization:");
  Bar ProgressBar;
  std::string LabelMinTime = platform::Translate("velkarn::ProgressDialog", "Minimization time:");
  Button StopButton{platform::Translate("velkarn::ProgressDialog", "Stop process")};
  Button CloseButton{platform::Translate("velkarn::ProgressDialog", "Close window")};
  bool Visible = false;
  // True from the start of an operation to its end: the dialog is then modal for the
  // other windows, and "Close window" is not offered until Stop is pressed.
  bool OperationRunning = false;

  // Whether the operation may go on: false once the user asked to stop.
  bool KeepRunning = true;

  void SetRunning(bool value) { KeepRunning = value; }
  bool IsRunning() const { return KeepRunning; }

  // Shown centred on the main window, the bar at 0.
  void Show();
  // Closing by any means but "Close window" asks the running operation to stop.
  void Close();
  void AskToStop();
  void StopProcess();
  void CloseIfIdle();

  void SetLabels(const std::string& first, const std::string& time);
  void SetBar(int position, int max);
  void StepIt();
  void SetStopEnabled(bool enabled);
  // An operation starts or ends (see OperationRunning).
  void SetOperationRunning(bool running);

  // Called after every change of the state above, so a view can follow it.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
};

}  // namespace velkarn
