#pragma once

#include <string>

#include "platform/ports/canvas.h"

namespace platform::testing {

// Text metrics that do not depend on any installed font, so that layouts can be
// checked to the pixel: every character of a font of size s points is
// (2s + 2) / 3 pixels wide and every line (4s + 2) / 3 pixels high.
// At size 9: 6 pixels a character, 12 pixels a line.
struct FixedFont {
  static int CharWidth(const Font& font) { return (2 * font.size + 2) / 3; }
  static int LineHeight(const Font& font) { return (4 * font.size + 2) / 3; }
  static int TextWidth(const Font& font, const std::string& text) {
    return CharWidth(font) * static_cast<int>(text.size());
  }
  static int TextHeight(const Font& font, const std::string&) { return LineHeight(font); }
};

}  // namespace platform::testing
