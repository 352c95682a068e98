/*
 * Maps a colour value to a QColor: two system colours get fixed shades, and every other value is
 * split into red, green and blue bytes.
 */
#include "rovelin/ui/kolory.h"

namespace rovelin::ui {

QColor KolorQt(Kolor kolor) {
  switch (kolor) {
    case paleta::clBtnFace:
      return QColor(0xD4, 0xD0, 0xC8);
    case paleta::clWindow:
      return QColor(Qt::white);
    default:
      break;
  }
  return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

}  // namespace rovelin::ui
