#pragma once

#include <QFont>
#include <QPainter>

#include "platform/ports/canvas.h"

namespace platform::qt {

// The pixel size of a font of the given points on a 96-dpi device, rounded as the
// classic canvas rounds it.
int PointsToPixels(int points);
// The Qt font for a canvas font: sized in pixels, unhinted and without antialiasing,
// so that text extents and pixels are the same on every device.
QFont ToQFont(const Font& font);

// Converts a ray of the classic arc (from the centre of the box through (x, y)) to
// Qt's angle in sixteenths of a degree, for the ellipse inscribed in the box.
int RayAngle16(double cx, double cy, double rx, double ry, int x, int y);

// A Canvas drawing with a QPainter, with the classic canvas semantics: boxes exclude
// their right and bottom edges, a line leaves out its end point, arcs run
// counter-clockwise from the start ray to the end ray.
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void SetPenColor(Color color) override;
  void SetBrushColor(Color color) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetFont(const Font& font) override;
  Font GetFont() const override { return font_; }

  // 0 (the default) draws cosmetic one-pixel lines; a positive width is in the
  // painter's own units, so that a magnified picture keeps its lines in proportion.
  void SetPenWidth(double width);

 private:
  void ApplyPenAndBrush();
  // The start angle and span of an arc from ray (x3, y3) to ray (x4, y4), in 1/16 degree.
  void ArcAngles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int& start,
                 int& span) const;

  QPainter& painter_;
  QPoint position_;
  Color pen_ = kBlack;
  Color brush_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  Font font_{"MS Sans Serif", 8, FontRegular};
  double penWidth_ = 0;
};

}  // namespace platform::qt
