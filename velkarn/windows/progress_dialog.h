#pragma once

#include <functional>
#include <string>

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

  std::string Caption = "Progress";
  std::string Heading = "Progress of minimization:";
  Bar ProgressBar;
  std::string LabelMinTime = "Minimization time:";
  Button StopButton{"Stop process"};
  Button CloseButton{"Close window"};
  bool Visible = false;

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

  // Called after every change of the state above, so a view can follow it.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
};

}  // namespace velkarn
