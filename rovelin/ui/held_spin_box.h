#pragma once

#include <QSpinBox>

namespace rovelin::ui {

// A spin field that holds typed numbers to its range instead of refusing the keystroke:
// "25" typed into 2..20 shows while it is typed and becomes 20 when the field is left
// or Enter is pressed; "0" typed into 1..50 becomes 1.
class HeldSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit HeldSpinBox(QWidget* parent);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

}  // namespace rovelin::ui
