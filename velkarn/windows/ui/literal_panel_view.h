#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velkarn {
struct FunctionDocument;
class InputDialog;
class LiteralEntry;
}  // namespace velkarn

namespace velkarn::ui {

// The literal entry panel (ZoomPanel) of the input data dialog: the function text,
// OK, Cancel and "Minimize", over the logic in literal_entry.h. The input data
// dialog shows it while the logic shows ZoomPanel.
class LiteralPanelView : public QWidget {
  Q_OBJECT

 public:
  LiteralPanelView(LiteralEntry& entry, FunctionDocument& document, InputDialog& inputDialog,
                   QWidget* parent = nullptr);

  void Sync();

  QLineEdit* FunctionText() const { return functionText_; }
  QPushButton* LiteralOk() const { return literalOk_; }
  QPushButton* LiteralCancel() const { return literalCancel_; }
  QCheckBox* CheckBoxEnableMin() const { return checkBoxEnableMin_; }
  QCheckBox* ExactMinimum() const { return exactMinimum_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Takes the widgets' state into the logic, runs the handler, shows the result.
  void Run(const std::function<void()>& handler);

  LiteralEntry& entry_;
  FunctionDocument& document_;
  InputDialog& inputDialog_;
  QLineEdit* functionText_ = nullptr;
  QPushButton* literalOk_ = nullptr;
  QPushButton* literalCancel_ = nullptr;
  QCheckBox* checkBoxEnableMin_ = nullptr;
  QCheckBox* exactMinimum_ = nullptr;
};

}  // namespace velkarn::ui
