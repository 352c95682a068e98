/*
 * Turns colour values into Qt colours, gives marking colours a brush pattern and keeps disabled
 * widgets' text dark.
 */
#include "rovelin/ui/colours.h"

#include <QPalette>
#include <QWidget>

namespace rovelin::ui {

QColor ToQColor(Colour colour) {
  switch (colour) {
    // The two system colours get fixed shades here instead of the byte split below.
    case palette::ButtonFace:
      return QColor(0xD4, 0xD0, 0xC8);
    case palette::WindowBackground:
      return QColor(Qt::white);
    default:
      break;
  }
  // Bytes are read from the low end as red, green, blue: 0x000080FF gives (255, 128, 0).
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Qt::BrushStyle MarkPattern(Colour colour) {
  switch (colour) {
    case palette::Yellow:
    case palette::Khaki:
      return Qt::BDiagPattern;
    case palette::Violet:
      return Qt::Dense6Pattern;
    case palette::Red:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

void KeepReadableWhenDisabled(QWidget* widget) {
  // A copy of the widget's palette is changed in its three disabled text roles only and then set
  // back.
  QPalette colours = widget->palette();
  const QColor text(20, 20, 20);
  colours.setColor(QPalette::Disabled, QPalette::Text, text);
  colours.setColor(QPalette::Disabled, QPalette::WindowText, text);
  colours.setColor(QPalette::Disabled, QPalette::ButtonText, text);
  widget->setPalette(colours);
}

}  // namespace rovelin::ui
