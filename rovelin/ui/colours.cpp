#include "rovelin/ui/colours.h"

namespace rovelin::ui {

QColor ToQColor(Colour colour) {
  switch (colour) {
    case palette::ButtonFace:
      return QColor(0xD4, 0xD0, 0xC8);
    case palette::WindowBackground:
      return QColor(Qt::white);
    default:
      break;
  }
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace rovelin::ui
