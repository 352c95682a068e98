/*
 * Measures text with Qt for the diagram. The first request for a font name, size and style fills a
 * cache entry with the fractional advances of all 256 byte values and an integer line height.
 * Advance and LineHeight then read that entry.
 */
#include "velkarn/diagram/qt/qt_font_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include "platform/qt/painter_canvas.h"

namespace velkarn::diagram::qt {

const QtFontMetrics::Entry& QtFontMetrics::For(const platform::Font& font) {
  auto key = std::make_tuple(font.name, font.size, font.style);
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  Entry entry;
  const QFont qfont = platform::qt::ToQFont(font);
  const QFontMetricsF metrics(qfont);
  for (int c = 0; c < 256; ++c) entry.advance[c] = metrics.horizontalAdvance(QChar(c));
  entry.lineHeight = QFontMetrics(qfont).height();
  return cache_.emplace(key, entry).first->second;
}

double QtFontMetrics::Advance(const platform::Font& font, unsigned char c) {
  return For(font).advance[c];
}

int QtFontMetrics::LineHeight(const platform::Font& font) { return For(font).lineHeight; }

}  // namespace velkarn::diagram::qt
