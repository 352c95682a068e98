/*
 * Turns a font's per-character advances into one rounded width, or into cell widths that round
 * cumulative positions. Example: advances of 2.4 give positions 2, 5, 7 and widths 2, 3, 2.
 */
#include "velkarn/diagram/font_metrics.h"

#include <cmath>

namespace velkarn::diagram {

int FontMetrics::TextWidth(const platform::Font& font, const std::string& text) {
  double sum = 0;
  for (unsigned char c : text) sum += Advance(font, c);
  return static_cast<int>(std::lround(sum));
}

std::vector<int> FontMetrics::CharWidths(const platform::Font& font, const std::string& text) {
  std::vector<int> widths;
  widths.reserve(text.size());
  double sum = 0;
  long previous = 0;
  for (unsigned char c : text) {
    sum += Advance(font, c);
    long position = std::lround(sum);
    widths.push_back(static_cast<int>(position - previous));
    previous = position;
  }
  return widths;
}

}  // namespace velkarn::diagram
