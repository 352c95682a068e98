#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform::qt {
class QtUi;
}

namespace velkarn {
class InputDialog;
}

namespace velkarn::ui {

// The input data dialog's widgets over InputDialog: the canonical entry panel, and a
// place for the literal panel. Every event goes to the logic, then Sync() shows
// the logic's state.
class InputDialogView : public QDialog {
  Q_OBJECT

 public:
  InputDialogView(InputDialog& form, QWidget* mainWindow);

  // Makes the window "InputDialog" that the logic shows modally and closes.
  void Register(platform::qt::QtUi& ui);
  // The literal entry's panel, shown when the logic shows ZoomPanel.
  void SetLiteralPanel(QWidget* panel);
  void Sync();

  QListWidget* GroupListWidget(int group) const { return listBoxes_[group]; }
  QLineEdit* TermText() const { return edit1_; }
  QPushButton* Add1() const { return add1_; }
  QRadioButton* RadioItem(int group) const { return radioItems_[group]; }
  QPushButton* ButtonLBOK() const { return buttonLBOK_; }
  QPushButton* ButtonLBCancel() const { return buttonLBCancel_; }
  QPushButton* ClearAll1() const { return clearAll1_; }
  QCheckBox* ExactMinimum() const { return exactMinimum_; }
  QMenu* PopupMenu1() const { return popupMenu1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void BuildPanel1();
  // Runs a handler of the logic, then shows the new state.
  void Run(const std::function<void()>& handler);
  void TakeSelection(int group);

  InputDialog& form_;
  QWidget* panel1_ = nullptr;
  QWidget* panel2_ = nullptr;
  std::array<QListWidget*, 3> listBoxes_{};
  QLineEdit* edit1_ = nullptr;
  QPushButton* add1_ = nullptr;
  QGroupBox* radioGroup1_ = nullptr;
  std::array<QRadioButton*, 3> radioItems_{};
  QPushButton* buttonLBOK_ = nullptr;
  QPushButton* buttonLBCancel_ = nullptr;
  QPushButton* clearAll1_ = nullptr;
  QCheckBox* exactMinimum_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  bool syncing_ = false;
};

}  // namespace velkarn::ui
