/*
 * Paints each tool-bar icon with a QPainter on a transparent 28x28 pixmap and wraps it in a QIcon,
 * so no image files are read. Two helpers share the drawing: one fills a triangle pointing right,
 * the other centres bold text across the whole square. Each enum value has its own case of
 * rectangles, lines, ellipses, triangles or text in a few fixed colours.
 */
#include "rovelin/ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rovelin::ui {

namespace {

// The tip lies three quarters of the height to the right and halfway down: x=3, y=6, h=16 gives a
// tip at (15, 14).
void Triangle(QPainter& p, int x, int y, int h, const QColor& colour) {
  QPainterPath path;
  path.moveTo(x, y);
  path.lineTo(x + h * 3 / 4, y + h / 2);
  path.lineTo(x, y + h);
  path.closeSubpath();
  p.fillPath(path, colour);
}

// The text is centred in the full 28x28 square; a pixel size ties the glyphs to the pixmap's
// pixels rather than to points.
void Label(QPainter& p, const QString& text, int size, const QColor& colour) {
  QFont labelFont(QStringLiteral("Liberation Sans"));
  labelFont.setPixelSize(size);
  labelFont.setBold(true);
  p.setFont(labelFont);
  p.setPen(colour);
  p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, text);
}

}  // namespace

QIcon DrawIcon(ToolIcon icon) {
  QPixmap picture(28, 28);
  // A new pixmap's contents are undefined, so it is cleared to transparent before anything is
  // drawn on it.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(68, 119, 255);
  const QColor green(0, 160, 0);
  const QColor dark(40, 40, 40);
  switch (icon) {
    case ToolIcon::Open:
      p.fillRect(3, 8, 22, 15, QColor(230, 190, 80));
      p.fillRect(3, 5, 9, 4, QColor(230, 190, 80));
      p.setPen(dark);
      p.drawRect(3, 8, 22, 15);
      break;
    case ToolIcon::Save:
      p.fillRect(4, 4, 20, 20, blue);
      p.fillRect(8, 4, 12, 7, Qt::white);
      p.fillRect(8, 15, 12, 9, QColor(220, 220, 220));
      break;
    case ToolIcon::CreateTable:
      p.setPen(QPen(dark, 1.5));
      // Four lines each way, at 4, 10, 16 and 22, make a grid of three by three cells.
      for (int i = 0; i <= 3; ++i) {
        p.drawLine(4 + 6 * i, 4, 4 + 6 * i, 22);
        p.drawLine(4, 4 + 6 * i, 22, 4 + 6 * i);
      }
      break;
    case ToolIcon::RandomData:
      p.setBrush(Qt::white);
      p.setPen(QPen(dark, 1.5));
      p.drawRoundedRect(4, 4, 20, 20, 4, 4);
      p.setBrush(dark);
      // Five dots on the white face: four corners and the centre.
      for (QPoint o : {QPoint(9, 9), QPoint(14, 14), QPoint(19, 19), QPoint(19, 9), QPoint(9, 19)})
        p.drawEllipse(o, 2, 2);
      break;
    case ToolIcon::RunAll:
      Triangle(p, 3, 6, 16, green);
      // The second triangle starts at x=13, before the first one's tip at 15, so the two overlap
      // as a double arrow.
      Triangle(p, 13, 6, 16, green);
      break;
    case ToolIcon::StepByStep:
      Triangle(p, 5, 6, 16, green);
      // A triangle followed by a bar.
      p.fillRect(19, 6, 4, 16, dark);
      break;
    case ToolIcon::CheckImplicant:
      Label(p, QStringLiteral("?"), 22, QColor(200, 0, 0));
      break;
    case ToolIcon::NextImplicant:
      Triangle(p, 3, 6, 16, green);
      // A triangle followed by two bars.
      p.fillRect(16, 6, 3, 16, dark);
      p.fillRect(21, 6, 3, 16, dark);
      break;
    case ToolIcon::Reduction:
      // darker(130) divides the colour's brightness by 1.3.
      Label(p, QStringLiteral("min"), 12, QColor(153, 119, 255).darker(130));
      break;
    case ToolIcon::SlowDown:
      p.setPen(QPen(dark, 2));
      p.setBrush(Qt::white);
      p.drawEllipse(QPoint(14, 14), 10, 10);
      p.drawLine(14, 14, 14, 7);
      // Two hands from the centre of the dial.
      p.drawLine(14, 14, 19, 16);
      break;
    case ToolIcon::Mode:
      Label(p, QStringLiteral("T"), 20, blue.darker(150));
      p.setPen(QPen(green, 2));
      // Two strokes make a tick to the lower right of the letter.
      p.drawLine(17, 19, 20, 23);
      p.drawLine(20, 23, 26, 14);
      break;
    case ToolIcon::Help:
      p.setBrush(blue);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPoint(14, 14), 11, 11);
      // The disc is painted first and the white mark over it; reversing the order would hide the
      // mark.
      Label(p, QStringLiteral("?"), 17, Qt::white);
      break;
  }
  return QIcon(picture);
}

}  // namespace rovelin::ui
