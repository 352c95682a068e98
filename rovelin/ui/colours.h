#pragma once

#include <QColor>

class QWidget;

#include "rovelin/core/palette.h"

namespace rovelin::ui {

// A colour value (bytes 0, blue, green, red; system colours with high byte 0xFF) as Qt
// shows it.
QColor ToQColor(Colour colour);

// The pattern over a cell of a marking colour, so that the mark does not rest on colour
// alone: hatched for a covered row (yellow, khaki), dotted for the chosen set (violet),
// cross-hatched for a conflict (red); none for the colours at rest.
Qt::BrushStyle MarkPattern(Colour colour);

// A disabled field keeps dark text on its own background, so that its value stays
// readable on the coloured fields during a run (Qt's default is a pale grey).
void KeepReadableWhenDisabled(QWidget* widget);

inline const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace rovelin::ui
