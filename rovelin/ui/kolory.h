#pragma once

#include <QColor>

#include "rovelin/core/paleta.h"

namespace rovelin::ui {

// A colour value (bytes 0, blue, green, red; system colours with high byte 0xFF) as Qt
// shows it.
QColor KolorQt(Kolor kolor);

inline const QColor kSrebrny(0xC0, 0xC0, 0xC0);

}  // namespace rovelin::ui
