/*
 * Shows a ProgressDialog's state in a small Qt dialog and sends its buttons and close requests
 * back to it. The constructor builds the widgets, connects the two buttons, and installs Sync as
 * the logic's OnChange callback. The destructor clears that callback, so the logic does not call
 * into a destroyed view. Sync copies the texts, progress range and position, button states,
 * modality and visibility from the logic. The close box and Escape both end in dialog_.Close(), so
 * the logic decides what happens.
 */
#include "velkarn/windows/ui/progress_dialog_view.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::ui {

using platform::qt::ToQString;

namespace {
// The narrowest the dialog gets; Sync widens it when the layout asks for more room.
constexpr int kWidth = 270;
}  // namespace

ProgressDialogView::ProgressDialogView(ProgressDialog& dialog, QWidget* mainWindow)
    : QDialog(mainWindow), dialog_(dialog), mainWindow_(mainWindow) {
  setWindowTitle(ToQString(dialog.Caption));
  setModal(false);
  setFixedSize(kWidth, 103);
  headingLabel_ = new QLabel(this);
  progressBar_ = new QProgressBar(this);
  progressBar_->setFixedWidth(217);
  progressBar_->setTextVisible(false);
  labelMinTime_ = new QLabel(this);
  btnStopProcess_ = new QPushButton(ToQString(dialog.StopButton.Caption), this);
  closeWindowBtn_ = new QPushButton(ToQString(dialog.CloseButton.Caption), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnStopProcess_);
  buttons->addWidget(closeWindowBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  layout->addWidget(headingLabel_);
  layout->addWidget(progressBar_);
  layout->addWidget(labelMinTime_);
  layout->addLayout(buttons);

  // The buttons only forward to the logic; when the logic changes, its OnChange calls Sync to show
  // the result.
  connect(btnStopProcess_, &QPushButton::clicked, this, [this] { dialog_.StopProcess(); });
  connect(closeWindowBtn_, &QPushButton::clicked, this, [this] { dialog_.CloseIfIdle(); });
  // Set before the first Sync so that every later change made by the logic reaches the widgets.
  dialog_.OnChange = [this] { Sync(); };
  Sync();
}

ProgressDialogView::~ProgressDialogView() { dialog_.OnChange = nullptr; }

void ProgressDialogView::Sync() {
  // A call that arrives through OnChange while Sync is still running returns at once.
  if (syncing_) return;
  syncing_ = true;
  headingLabel_->setText(ToQString(dialog_.Heading));
  labelMinTime_->setText(ToQString(dialog_.LabelMinTime));
  // The window is sized for the English texts; a longer translation widens it.
  const int wanted = std::max(kWidth, layout()->sizeHint().width());
  if (width() != wanted) setFixedWidth(wanted);
  progressBar_->setRange(dialog_.ProgressBar.Min, dialog_.ProgressBar.Max);
  progressBar_->setValue(dialog_.ProgressBar.Position);
  btnStopProcess_->setEnabled(dialog_.StopButton.Enabled);
  closeWindowBtn_->setEnabled(dialog_.CloseButton.Enabled);
  // Modal for the other windows while its operation runs, so that no command changes
  // the function under it; a window's modality changes only while it is hidden.
  const Qt::WindowModality modality =
      dialog_.OperationRunning ? Qt::ApplicationModal : Qt::NonModal;
  if (windowModality() != modality) {
    const bool shown = isVisible();
    // Hidden first so the modality can change; it is shown again only if the logic still wants it
    // visible.
    if (shown) hide();
    setWindowModality(modality);
    if (shown && dialog_.Visible) show();
  }
  if (dialog_.Visible && !isVisible()) {
    if (mainWindow_ != nullptr) {
      // Centred on the main window each time it appears; at 270 by 103 it moves 135 left and 51 up
      // from the main window's centre.
      move(mainWindow_->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
  } else if (!dialog_.Visible && isVisible()) {
    hide();
  }
  syncing_ = false;
}

void ProgressDialogView::closeEvent(QCloseEvent* event) {
  // The close box: the logic hides the window and asks the operation to stop.
  dialog_.Close();
  event->accept();
}

// QDialog::reject is not called, so showing and hiding stay with the logic through Sync.
void ProgressDialogView::reject() { dialog_.Close(); }

}  // namespace velkarn::ui
