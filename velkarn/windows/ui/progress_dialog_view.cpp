#include "velkarn/windows/ui/progress_dialog_view.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::ui {

using platform::qt::ToQString;

ProgressDialogView::ProgressDialogView(ProgressDialog& form, QWidget* mainWindow)
    : QDialog(mainWindow), form_(form), mainWindow_(mainWindow) {
  setWindowTitle(ToQString(form.Caption));
  setModal(false);
  setFixedSize(270, 103);
  label1_ = new QLabel(this);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setFixedWidth(217);
  progressBar1_->setTextVisible(false);
  labelMinTime_ = new QLabel(this);
  btnStopProcess_ = new QPushButton(ToQString(form.BtnStopProcess.Caption), this);
  closeWindowBtn_ = new QPushButton(ToQString(form.CloseWindowBtn.Caption), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnStopProcess_);
  buttons->addWidget(closeWindowBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  layout->addWidget(label1_);
  layout->addWidget(progressBar1_);
  layout->addWidget(labelMinTime_);
  layout->addLayout(buttons);

  connect(btnStopProcess_, &QPushButton::clicked, this, [this] { form_.StopProcess(); });
  connect(closeWindowBtn_, &QPushButton::clicked, this, [this] { form_.CloseIfIdle(); });
  form_.OnChange = [this] { Sync(); };
  Sync();
}

ProgressDialogView::~ProgressDialogView() { form_.OnChange = nullptr; }

void ProgressDialogView::Sync() {
  if (syncing_) return;
  syncing_ = true;
  label1_->setText(ToQString(form_.Heading));
  labelMinTime_->setText(ToQString(form_.LabelMinTime));
  progressBar1_->setRange(form_.ProgressBar1.Min, form_.ProgressBar1.Max);
  progressBar1_->setValue(form_.ProgressBar1.Position);
  btnStopProcess_->setEnabled(form_.BtnStopProcess.Enabled);
  closeWindowBtn_->setEnabled(form_.CloseWindowBtn.Enabled);
  if (form_.Visible && !isVisible()) {
    if (mainWindow_ != nullptr) {
      move(mainWindow_->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
  } else if (!form_.Visible && isVisible()) {
    hide();
  }
  syncing_ = false;
}

void ProgressDialogView::closeEvent(QCloseEvent* event) {
  // The close box: the logic hides the window and asks the operation to stop.
  form_.Close();
  event->accept();
}

void ProgressDialogView::reject() { form_.Close(); }

}  // namespace velkarn::ui
