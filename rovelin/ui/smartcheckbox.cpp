/*
 * Draws a check cell as a filled background, a style-drawn check-box frame and the digit "1" or
 * "0", and turns a left-button release inside the widget or a Space press into OnClick with the
 * cell's tag. The enabled and checked setters go through Przelicz, which rebuilds the state word
 * that painting reads; the other setters only repaint.
 */
#include "rovelin/ui/smartcheckbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "rovelin/ui/kolory.h"

namespace rovelin::ui {

TSmartCheckBox::TSmartCheckBox(QWidget* parent)
    : QWidget(parent), color_(KolorQt(paleta::clBtnFace)) {
  resize(120, 15);
  setFocusPolicy(Qt::ClickFocus);
}

void TSmartCheckBox::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TSmartCheckBox::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TSmartCheckBox::SetEnabled(bool enabled) {
  // An unchanged value returns early, so Refresh can call this for every cell without recomputing
  // or repainting them all.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Przelicz();
}

void TSmartCheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Przelicz();
}

void TSmartCheckBox::SetColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void TSmartCheckBox::Przelicz() {
  // Checked and disabled gives cbChecked | cbDisabled; the digit is drawn from stan_, so it only
  // shows a new value after this has run.
  stan_ = (checked_ ? cbChecked : 0) | (enabled_ ? 0 : cbDisabled);
  update();
}

void TSmartCheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  p.fillRect(QRect(1, 1, w - 1, h - 1), color_);

  QStyleOptionButton ramka;
  ramka.initFrom(this);
  // For a 29 x 29 cell, right justification gives the frame (4,5)-(22,22) and left justification
  // gives (0,1)-(28,28).
  ramka.rect = alignment_ == TAlignment::taRightJustify
                   ? QRect(QPoint(4, 5), QPoint(h - 7, h - 7))
                   : QRect(QPoint(w - h, 1), QPoint(w - 1, h - 1));
  // The frame is always drawn unchecked; only the digit shows the value.
  ramka.state = QStyle::State_Off;
  if (enabled_) ramka.state |= QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &ramka, &p, this);

  QFont czcionka = font();
  czcionka.setPixelSize(16);
  p.setFont(czcionka);
  p.setBackgroundMode(Qt::TransparentMode);
  p.setPen(enabled_ ? QColor(Qt::black) : QColor(128, 128, 128));
  p.drawText(QRect(8, 4, w - 8, h - 4), Qt::AlignLeft | Qt::AlignTop,
             (stan_ & cbChecked) ? QStringLiteral("1") : QStringLiteral("0"));
}

void TSmartCheckBox::Klik() {
  // Only emits: checked_ stays as it is until the receiver changes the model and the value comes
  // back through SetChecked.
  if (enabled_ && showHint_) emit OnClick(tag_);
}

void TSmartCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the widget, so a press dragged off the cell does not count.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Klik();
}

void TSmartCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space)
    Klik();
  else
    QWidget::keyPressEvent(event);
}

void TSmartCheckBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TSmartCheckBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace rovelin::ui
