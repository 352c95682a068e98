#pragma once

#include <string>
#include <vector>

#include "platform/ports/canvas.h"

namespace velkarn::diagram {

// Text extents of the diagram fonts, from one source for every picture target, so that
// the screen, the raster files and the metafile place every character alike. The Qt
// side measures the bundled fonts; tests use fixed metrics.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // The advance of one character in pixels (fractional for an unhinted font).
  virtual double Advance(const platform::Font& font, unsigned char c) = 0;
  virtual int LineHeight(const platform::Font& font) = 0;
  // The height of a text of so many lines, as a label of the window shows it.
  virtual int TextHeight(const platform::Font& font, int lines) { return lines * LineHeight(font); }

  // The width of a text: its advances summed, then rounded.
  int TextWidth(const platform::Font& font, const std::string& text);
  // The cell width of each character, rounding the cumulative positions so that the
  // widths add up to TextWidth.
  std::vector<int> CharWidths(const platform::Font& font, const std::string& text);
};

// The pixel size (em height) of a font of so many points on a 96-dpi device.
inline int FontPixelSize(int points) { return (points * 96 + 36) / 72; }

// Rough metrics for a build without a font source: half an em a character.
class AverageFontMetrics : public FontMetrics {
 public:
  double Advance(const platform::Font& font, unsigned char) override {
    return FontPixelSize(font.size) * 0.45;
  }
  int LineHeight(const platform::Font& font) override {
    return FontPixelSize(font.size) * 115 / 100;
  }
};

}  // namespace velkarn::diagram
