#include "rovelin/ui/held_spin_box.h"

#include <algorithm>

namespace rovelin::ui {

HeldSpinBox::HeldSpinBox(QWidget* parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State HeldSpinBox::validate(QString& input, int& pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state != QValidator::Invalid) return state;
  // Digits out of range are kept while typed; fixup holds them to the range.
  bool number = false;
  input.toInt(&number);
  return number && input.size() <= 9 ? QValidator::Intermediate : QValidator::Invalid;
}

void HeldSpinBox::fixup(QString& input) const {
  bool number = false;
  const int typed = input.toInt(&number);
  if (number) input = QString::number(std::clamp(typed, minimum(), maximum()));
}

}  // namespace rovelin::ui
