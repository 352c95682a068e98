/*
 * A custom-drawn cell showing 0 or 1 on a chosen colour with optional hatching, a check-box frame
 * at one side and a dotted frame when focused. Setters store state and repaint; enabled and
 * checked also rebuild stateWord_, which painting reads for the digit. A left-button release
 * inside the cell or Space emits OnClick with tag_, only when enabled and showHint_ is set; arrow
 * keys are passed on as ArrowKey.
 */
#include "rovelin/ui/smart_check_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "rovelin/ui/colours.h"

namespace rovelin::ui {

SmartCheckBox::SmartCheckBox(QWidget* parent)
    : QWidget(parent), color_(ToQColor(palette::ButtonFace)) {
  resize(120, 15);
  setFocusPolicy(Qt::StrongFocus);
}

void SmartCheckBox::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void SmartCheckBox::SetAlignment(Justification alignment) {
  alignment_ = alignment;
  update();
}

void SmartCheckBox::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  UpdateStateWord();
}

void SmartCheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  UpdateStateWord();
}

void SmartCheckBox::SetColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

// Checked and disabled become flag bits: a checked, disabled cell gives kChecked | kDisabled, an
// unchecked, enabled one gives 0.
void SmartCheckBox::UpdateStateWord() {
  stateWord_ = (checked_ ? kChecked : 0) | (enabled_ ? 0 : kDisabled);
  update();
}

void SmartCheckBox::SetPattern(Qt::BrushStyle pattern) {
  if (pattern_ == pattern) return;
  pattern_ = pattern;
  update();
}

void SmartCheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  p.fillRect(QRect(1, 1, w - 1, h - 1), color_);
  // The pattern is drawn in translucent black over the fill, so the cell's colour shows through
  // it.
  if (pattern_ != Qt::NoBrush)
    p.fillRect(QRect(1, 1, w - 1, h - 1), QBrush(QColor(0, 0, 0, 90), pattern_));

  QStyleOptionButton frame;
  frame.initFrom(this);
  // RightJustify puts the frame near the left, from (4,5) to (h-7,h-7); otherwise it is an h-wide
  // square at the right edge.
  frame.rect = alignment_ == Justification::RightJustify
                   ? QRect(QPoint(4, 5), QPoint(h - 7, h - 7))
                   : QRect(QPoint(w - h, 1), QPoint(w - 1, h - 1));
  // The frame is always drawn unchecked; the state shows only as the digit.
  frame.state = QStyle::State_Off;
  if (enabled_) frame.state |= QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &frame, &p, this);

  QFont labelFont = font();
  labelFont.setPixelSize(16);
  p.setFont(labelFont);
  p.setBackgroundMode(Qt::TransparentMode);
  p.setPen(enabled_ ? QColor(Qt::black) : QColor(128, 128, 128));
  p.drawText(QRect(8, 4, w - 8, h - 4), Qt::AlignLeft | Qt::AlignTop,
             (stateWord_ & kChecked) ? QStringLiteral("1") : QStringLiteral("0"));
  if (hasFocus()) {
    // The keyboard's place: a dotted frame inside the cell's edge.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, w - 3, h - 3));
  }
}

void SmartCheckBox::Click() {
  if (enabled_ && showHint_) emit OnClick(tag_);
}

void SmartCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the cell, so dragging off it before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void SmartCheckBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      Click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      emit ArrowKey(event->key());
      return;
    default:
      // Other keys go to QWidget, which leaves them for the parent.
      QWidget::keyPressEvent(event);
  }
}

// Focus changes repaint to add or remove the dotted frame.
void SmartCheckBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void SmartCheckBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace rovelin::ui
