/*
 * Draws each ToolIcon at run time into a transparent 24 by 24 pixmap and wraps it in a QIcon.
 * MakeToolIcon turns on antialiasing, sets a thin dark pen, and calls one or two drawing helpers
 * for the chosen icon. The helpers work in the pixmap's pixel coordinates and set their own brush,
 * and some also their pen or font. Each call makes a new painter, so these settings last only for
 * that icon.
 */
#include "velkarn/windows/ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velkarn::ui {

namespace {

// The side of the square pixmap in pixels; DrawText centres its text in the same square.
constexpr int kSize = 24;

// A sheet with its top right corner cut from (15,2) to (19,6); the two lines draw the folded
// corner.
void DrawPage(QPainter& p) {
  QPainterPath page;
  page.moveTo(5, 2);
  page.lineTo(15, 2);
  page.lineTo(19, 6);
  page.lineTo(19, 21);
  page.lineTo(5, 21);
  page.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.drawLine(15, 2, 15, 6);
  p.drawLine(15, 6, 19, 6);
}

void DrawFolder(QPainter& p) {
  p.setBrush(QColor(0xF2, 0xC9, 0x4C));
  p.drawRect(2, 7, 18, 13);
  p.drawRect(2, 5, 7, 2);
  p.setBrush(QColor(0xF7, 0xDC, 0x85));
  QPolygon front;
  front << QPoint(5, 11) << QPoint(22, 11) << QPoint(19, 20) << QPoint(2, 20);
  p.drawPolygon(front);
}

void DrawDisk(QPainter& p) {
  p.setBrush(QColor(0x3A, 0x6E, 0xA5));
  p.drawRect(3, 3, 18, 18);
  p.setBrush(Qt::white);
  p.drawRect(6, 3, 12, 7);
  p.setBrush(QColor(0xC8, 0xC8, 0xC8));
  p.drawRect(7, 14, 10, 7);
}

// The font is asked for by family name, and Qt puts another in its place when that one is missing;
// a pixel size keeps the text the same size in the 24-pixel square whatever the screen's
// resolution.
void DrawText(QPainter& p, const QString& text, QColor colour) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// A trapezoid body with four input lines on the left and one output line on the right.
void DrawMultiplexer(QPainter& p) {
  p.setBrush(Qt::white);
  QPolygon body;
  body << QPoint(8, 2) << QPoint(16, 6) << QPoint(16, 18) << QPoint(8, 22);
  p.drawPolygon(body);
  for (int y : {6, 10, 14, 18}) p.drawLine(3, y, 8, y);
  p.drawLine(16, 12, 22, 12);
}

// The horizontal stroke is always drawn, giving "minus"; plus adds the vertical stroke across it.
void DrawMagnifier(QPainter& p, bool plus) {
  p.setBrush(QColor(0xE6, 0xF0, 0xFA));
  p.drawEllipse(3, 3, 13, 13);
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(15, 15, 21, 21);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(6, 9, 13, 9);
  if (plus) p.drawLine(9, 6, 9, 13);
}

void DrawPrinter(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(7, 2, 10, 8);
  p.setBrush(QColor(0x9A, 0x9A, 0x9A));
  p.drawRect(2, 9, 20, 9);
  p.setBrush(Qt::white);
  p.drawRect(6, 15, 12, 7);
  p.drawLine(8, 18, 16, 18);
}

}  // namespace

QIcon MakeToolIcon(ToolIcon icon) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  switch (icon) {
    case ToolIcon::New:
      DrawPage(p);
      break;
    case ToolIcon::Open:
      DrawFolder(p);
      break;
    case ToolIcon::Save:
      DrawDisk(p);
      break;
    // Save As is the Save disk with a white "..." drawn over it.
    case ToolIcon::SaveAs:
      DrawDisk(p);
      DrawText(p, QStringLiteral("..."), Qt::white);
      break;
    case ToolIcon::Canonical:
      DrawText(p, QStringLiteral("01"), QColor(0x1A, 0x5F, 0x1A));
      break;
    case ToolIcon::Literal:
      DrawText(p, QStringLiteral("~x"), QColor(0x1A, 0x3A, 0x8F));
      break;
    case ToolIcon::Realize:
      DrawMultiplexer(p);
      break;
    case ToolIcon::ZoomIn:
      DrawMagnifier(p, true);
      break;
    case ToolIcon::ZoomOut:
      DrawMagnifier(p, false);
      break;
    case ToolIcon::Print:
      DrawPrinter(p);
      break;
  }
  return QIcon(pixmap);
}

}  // namespace velkarn::ui
