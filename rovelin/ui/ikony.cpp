/*
 * Draws each tool-bar picture in code on a transparent 28x28 pixmap through a QPainter and returns
 * it as a QIcon. Trojkat fills a triangle that points right and Napis centres bold text over the
 * whole square; each case combines these with rectangles, lines and ellipses. Colours are fixed: a
 * blue, a green and a near-black, plus a few set in place.
 */
#include "rovelin/ui/ikony.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rovelin::ui {

namespace {

// The tip sits three quarters of h to the right and h/2 down: x=5, y=6, h=16 puts it at (17, 14).
void Trojkat(QPainter& p, int x, int y, int h, const QColor& kolor) {
  QPainterPath sciezka;
  sciezka.moveTo(x, y);
  sciezka.lineTo(x + h * 3 / 4, y + h / 2);
  sciezka.lineTo(x, y + h);
  sciezka.closeSubpath();
  p.fillPath(sciezka, kolor);
}

// The text is centred in the whole 28x28 square in a bold font whose size is set in pixels, not
// points.
void Napis(QPainter& p, const QString& tekst, int rozmiar, const QColor& kolor) {
  QFont czcionka(QStringLiteral("Liberation Sans"));
  czcionka.setPixelSize(rozmiar);
  czcionka.setBold(true);
  p.setFont(czcionka);
  p.setPen(kolor);
  p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, tekst);
}

}  // namespace

QIcon RysujIkone(Ikona ikona) {
  QPixmap obraz(28, 28);
  // The pixmap is cleared first, since a new one holds undefined pixels and the shapes do not
  // cover the corners.
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor niebieski(68, 119, 255);
  const QColor zielony(0, 160, 0);
  const QColor ciemny(40, 40, 40);
  switch (ikona) {
    case Ikona::Otworz:
      p.fillRect(3, 8, 22, 15, QColor(230, 190, 80));
      p.fillRect(3, 5, 9, 4, QColor(230, 190, 80));
      p.setPen(ciemny);
      p.drawRect(3, 8, 22, 15);
      break;
    case Ikona::Zapisz:
      p.fillRect(4, 4, 20, 20, niebieski);
      p.fillRect(8, 4, 12, 7, Qt::white);
      p.fillRect(8, 15, 12, 9, QColor(220, 220, 220));
      break;
    case Ikona::Wymiary:
      p.setPen(QPen(ciemny, 1.5));
      // i from 0 to 3 gives lines at 4, 10, 16 and 22 both ways: a three by three grid.
      for (int i = 0; i <= 3; ++i) {
        p.drawLine(4 + 6 * i, 4, 4 + 6 * i, 22);
        p.drawLine(4, 4 + 6 * i, 22, 4 + 6 * i);
      }
      break;
    case Ikona::Losuj:
      p.setBrush(Qt::white);
      p.setPen(QPen(ciemny, 1.5));
      p.drawRoundedRect(4, 4, 20, 20, 4, 4);
      p.setBrush(ciemny);
      // Five dots: the four corners and the centre of the rounded square.
      for (QPoint o : {QPoint(9, 9), QPoint(14, 14), QPoint(19, 19), QPoint(19, 9), QPoint(9, 19)})
        p.drawEllipse(o, 2, 2);
      break;
    case Ikona::Dzialaj:
      Trojkat(p, 3, 6, 16, zielony);
      // The second triangle begins at x=13, inside the first, which ends at x=15, so the two
      // overlap.
      Trojkat(p, 13, 6, 16, zielony);
      break;
    case Ikona::Krok:
      Trojkat(p, 5, 6, 16, zielony);
      // A triangle followed by one bar.
      p.fillRect(19, 6, 4, 16, ciemny);
      break;
    case Ikona::CzyImplikant:
      Napis(p, QStringLiteral("?"), 22, QColor(200, 0, 0));
      break;
    case Ikona::Nastepny:
      Trojkat(p, 3, 6, 16, zielony);
      // A triangle followed by two bars.
      p.fillRect(16, 6, 3, 16, ciemny);
      p.fillRect(21, 6, 3, 16, ciemny);
      break;
    case Ikona::Redukcja:
      // darker(130) divides the colour's brightness by 1.3.
      Napis(p, QStringLiteral("min"), 12, QColor(153, 119, 255).darker(130));
      break;
    case Ikona::Spowolnienie:
      p.setPen(QPen(ciemny, 2));
      p.setBrush(Qt::white);
      p.drawEllipse(QPoint(14, 14), 10, 10);
      p.drawLine(14, 14, 14, 7);
      // Two hands drawn from the centre of the dial.
      p.drawLine(14, 14, 19, 16);
      break;
    case Ikona::Tryb:
      Napis(p, QStringLiteral("T"), 20, niebieski.darker(150));
      p.setPen(QPen(zielony, 2));
      // A tick of two strokes below and to the right of the letter.
      p.drawLine(17, 19, 20, 23);
      p.drawLine(20, 23, 26, 14);
      break;
    case Ikona::Pomoc:
      p.setBrush(niebieski);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPoint(14, 14), 11, 11);
      // The white mark is drawn after the blue disc so that it stays on top.
      Napis(p, QStringLiteral("?"), 17, Qt::white);
      break;
  }
  return QIcon(obraz);
}

}  // namespace rovelin::ui
