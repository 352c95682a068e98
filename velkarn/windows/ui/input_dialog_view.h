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
  InputDialogView(InputDialog& dialog, QWidget* mainWindow);

  // Makes the window that the logic shows modally and closes.
  void Register(platform::qt::QtUi& ui);
  // The literal entry's panel, shown when the logic shows ZoomPanel.
  void SetLiteralPanel(QWidget* panel);
  void Sync();

  QListWidget* GroupListWidget(int group) const { return listBoxes_[group]; }
  QLineEdit* TermText() const { return termText_; }
  QPushButton* AddButton() const { return add_; }
  QRadioButton* RadioItem(int group) const { return radioItems_[group]; }
  QPushButton* CanonicalOk() const { return canonicalOk_; }
  QPushButton* CanonicalCancel() const { return canonicalCancel_; }
  QPushButton* ClearAllButton() const { return clearAll_; }
  QCheckBox* ExactMinimum() const { return exactMinimum_; }
  QMenu* ListMenu() const { return listMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void BuildCanonicalPanel();
  // Runs a handler of the logic, then shows the new state.
  void Run(const std::function<void()>& handler);
  void TakeSelection(int group);

  InputDialog& dialog_;
  QWidget* canonicalPanel_ = nullptr;
  QWidget* literalPanel_ = nullptr;
  std::array<QListWidget*, 3> listBoxes_{};
  QLineEdit* termText_ = nullptr;
  QPushButton* add_ = nullptr;
  QGroupBox* groupChoice_ = nullptr;
  std::array<QRadioButton*, 3> radioItems_{};
  QPushButton* canonicalOk_ = nullptr;
  QPushButton* canonicalCancel_ = nullptr;
  QPushButton* clearAll_ = nullptr;
  QCheckBox* exactMinimum_ = nullptr;
  QMenu* listMenu_ = nullptr;
  bool syncing_ = false;
};

}  // namespace velkarn::ui
