#pragma once

#include <QColor>

#include "rovelin/core/palette.h"

namespace rovelin::ui {

// A colour value (bytes 0, blue, green, red; system colours with high byte 0xFF) as Qt
// shows it.
QColor ToQColor(Colour colour);

inline const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace rovelin::ui
