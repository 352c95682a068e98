/*
 * PainterCanvas keeps the classic canvas's pen, brush, font and current position, and turns each
 * call into QPainter calls. Boxes are shrunk so that outlines stay inside their right and bottom
 * edges. Arc rays become Qt's sixteenths of a degree. Every colour or style change reapplies the
 * pen and brush together.
 */
#include "platform/qt/painter_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <cmath>

#include "platform/qt/qt_ui.h"

namespace platform::qt {

namespace {

QColor ToQColor(Color color) {
  // A colour is 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
  return QColor(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF));
}

QRect InclusiveBox(int x1, int y1, int x2, int y2) {
  // The outline of a classic box lies inside [x1, x2) x [y1, y2); QPainter's outline of
  // a rectangle of width w covers w + 1 pixels.
  return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1);
}

}  // namespace

// Rounds to the nearest pixel at 96 dpi: 8 pt gives (768 + 36) / 72 = 11.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont ToQFont(const Font& font) {
  QFont qfont(ToQString(font.name));
  qfont.setPixelSize(std::max(1, PointsToPixels(font.size)));
  qfont.setBold((font.style & FontBold) != 0);
  qfont.setItalic((font.style & FontItalic) != 0);
  qfont.setUnderline((font.style & FontUnderline) != 0);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}

int RayAngle16(double cx, double cy, double rx, double ry, int x, int y) {
  // The parametric angle of the point where the ray meets the ellipse; y grows downwards.
  double dx = (x - cx) / (rx > 0 ? rx : 1);
  double dy = (cy - y) / (ry > 0 ? ry : 1);
  double degrees = std::atan2(dy, dx) * 180.0 / M_PI;
  // Flipping dy makes angles run counter-clockwise from three o'clock, as Qt's do: a point
  // straight above the centre gives 90 degrees, 1440.
  return static_cast<int>(std::lround(degrees * 16));
}

// The painter's earlier pen, brush and font are replaced by the canvas's defaults.
PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  ApplyPenAndBrush();
  painter_.setFont(ToQFont(font_));
}

void PainterCanvas::ApplyPenAndBrush() {
  QPen pen(ToQColor(pen_));
  pen.setWidthF(penWidth_);      // 0: cosmetic, one pixel
  pen.setCapStyle(Qt::FlatCap);  // leaves out the last pixel of a line
  painter_.setPen(pen);
  painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(ToQColor(brush_))
                                                     : QBrush(Qt::NoBrush));
}

void PainterCanvas::SetPenWidth(double width) {
  penWidth_ = width;
  ApplyPenAndBrush();
}

void PainterCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
  QPoint end(x, y);
  // A zero-length line draws nothing but still moves the current position.
  if (end != position_) painter_.drawLine(position_, end);
  position_ = end;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.drawRect(InclusiveBox(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  painter_.drawEllipse(InclusiveBox(x1, y1, x2, y2));
}

void PainterCanvas::ArcAngles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                              int& start, int& span) const {
  QRect box = InclusiveBox(x1, y1, x2, y2);
  // The centre comes from the unshrunk corners, while the radii come from the shrunk box.
  double cx = (x1 + x2) / 2.0;
  double cy = (y1 + y2) / 2.0;
  double rx = box.width() / 2.0, ry = box.height() / 2.0;
  start = RayAngle16(cx, cy, rx, ry, x3, y3);
  int end = RayAngle16(cx, cy, rx, ry, x4, y4);
  // A start of 90 degrees (1440) and an end of 0 give a span of -1440, which becomes 4320: three
  // quarters counter-clockwise.
  span = end - start;
  while (span <= 0) span += 360 * 16;  // equal rays draw the whole ellipse
  while (span > 360 * 16) span -= 360 * 16;
  while (start < 0) start += 360 * 16;
}

void PainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  int start = 0, span = 0;
  ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
  painter_.drawArc(InclusiveBox(x1, y1, x2, y2), start, span);
}

void PainterCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  int start = 0, span = 0;
  ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
  painter_.drawPie(InclusiveBox(x1, y1, x2, y2), start, span);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  QString shown = ToQString(text);
  QFontMetrics metrics(painter_.font());
  QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
  // With a solid brush the text's extent is first filled with the brush colour, as an opaque
  // background.
  if (brushStyle_ == BrushStyle::Solid) painter_.fillRect(box, ToQColor(brush_));
  // Text takes the font's colour, which is always black here, not the pen's.
  QPen saved = painter_.pen();
  painter_.setPen(Qt::black);
  // drawText places the baseline, so adding the ascent puts the top of the text at y.
  painter_.drawText(QPoint(x, y + metrics.ascent()), shown);
  painter_.setPen(saved);
}

int PainterCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(painter_.font()).horizontalAdvance(ToQString(text));
}

// The height is the font's line height, whatever the text is.
int PainterCanvas::TextHeight(const std::string&) { return QFontMetrics(painter_.font()).height(); }

void PainterCanvas::SetPenColor(Color color) {
  pen_ = color;
  ApplyPenAndBrush();
}

void PainterCanvas::SetBrushColor(Color color) {
  brush_ = color;
  ApplyPenAndBrush();
}

void PainterCanvas::SetBrushStyle(BrushStyle style) {
  brushStyle_ = style;
  ApplyPenAndBrush();
}

void PainterCanvas::SetFont(const Font& font) {
  font_ = font;
  // font_ keeps the font as given, for GetFont.
  painter_.setFont(ToQFont(font));
}

}  // namespace platform::qt
