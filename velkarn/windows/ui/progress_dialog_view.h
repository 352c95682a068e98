#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform::qt {
class QtUi;
}

namespace velkarn {
class ProgressDialog;
}

namespace velkarn::ui {

// The progress dialog's widgets over ProgressDialog: shown and hidden as the logic says,
// the buttons forwarded to it.
class ProgressDialogView : public QDialog {
  Q_OBJECT

 public:
  ProgressDialogView(ProgressDialog& dialog, QWidget* mainWindow);
  ~ProgressDialogView() override;

  void Sync();

  QLabel* HeadingLabel() const { return headingLabel_; }
  QLabel* LabelMinTime() const { return labelMinTime_; }
  QProgressBar* ProgressBar() const { return progressBar_; }
  QPushButton* StopButton() const { return btnStopProcess_; }
  QPushButton* CloseButton() const { return closeWindowBtn_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape: closing by other means than "Close window".
  void reject() override;

 private:
  ProgressDialog& dialog_;
  QWidget* mainWindow_;
  QLabel* headingLabel_;
  QProgressBar* progressBar_;
  QLabel* labelMinTime_;
  QPushButton* btnStopProcess_;
  QPushButton* closeWindowBtn_;
  bool syncing_ = false;
};

}  // namespace velkarn::ui
