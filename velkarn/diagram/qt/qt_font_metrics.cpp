#include "velkarn/diagram/qt/qt_font_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>
#include <algorithm>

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

int QtFontMetrics::TextHeight(const platform::Font& font, int lines) {
  if (lines <= 1) return lines * LineHeight(font);
  QString text = QStringLiteral("x");
  for (int line = 1; line < lines; ++line) text += QStringLiteral("\nx");
  const QRect room(0, 0, 1 << 20, 1 << 20);
  const int measured = QFontMetrics(platform::qt::ToQFont(font))
                           .boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text)
                           .height();
  return std::max(lines * LineHeight(font), measured);
}

}  // namespace velkarn::diagram::qt
