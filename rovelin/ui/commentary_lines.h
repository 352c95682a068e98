#pragma once

#include <QString>

class QFontMetrics;

namespace rovelin::ui {

// A commentary line as the memo lays it out. A function, "F = ~X2 X0 + X1~X0", breaks
// only between its terms: the blanks inside a term do not break. A term wider than the
// memo may break between its literals, never inside one ("~X19" stays whole).
QString KeepTermsWhole(const QString& line, const QFontMetrics& metrics, int width);

}  // namespace rovelin::ui
