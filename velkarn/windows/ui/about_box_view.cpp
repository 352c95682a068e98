/*
 * Builds the fixed-size About dialog over an AboutBox: a painted multiplexer picture, then the
 * program's name, description and version at positions partly given by AboutBox, and an OK button.
 * The OK click and F1 go to the AboutBox logic instead of closing the dialog here.
 */
#include "velkarn/windows/ui/about_box_view.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/about_box.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::ui {

namespace {

// A multiplexer with four data inputs, two select inputs and its output.
QPixmap MultiplexerPicture(int width, int height) {
  QPixmap picture(width, height);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  QPolygonF body;
  // The body is a trapezoid from x 24 to 56, narrower on the right, where its edge spans y 30 to
  // 76.
  body << QPointF(24, 14) << QPointF(56, 30) << QPointF(56, 76) << QPointF(24, 92);
  p.setBrush(QColor(0xF4, 0xF4, 0xE8));
  p.drawPolygon(body);
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(9);
  p.setFont(font);
  const char* inputs[] = {"0", "1", "x3", "~x3"};
  for (int i = 0; i < 4; ++i) {
    // Inputs lie 14 pixels apart, at y 32, 46, 60 and 74, each labelled at its left end just above
    // the line.
    int y = 32 + i * 14;
    p.drawLine(QPointF(6, y), QPointF(24, y));
    p.drawText(QPointF(2, y - 2), QString::fromLatin1(inputs[i]));
  }
  // Select lines rise to y 4 from the slanted top edge, which at x 34 is at 14 + 10/2 = 19 and at
  // x 46 is at 14 + 22/2 = 25.
  p.drawLine(QPointF(34, 19), QPointF(34, 4));
  p.drawLine(QPointF(46, 25), QPointF(46, 4));
  // The output leaves the middle of the right edge, (30 + 76) / 2 = 53.
  p.drawLine(QPointF(56, 53), QPointF(74, 53));
  p.drawText(QPointF(58, 50), QStringLiteral("f"));
  return picture;
}

}  // namespace

AboutBoxView::AboutBoxView(AboutBox& box, QWidget* parent) : QDialog(parent), box_(box) {
  using platform::qt::DisplayText;
  using platform::qt::ToQString;
  setWindowTitle(ToQString(box_.Caption));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(285, 183);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(8, 8, 265, 137);

  auto* image = new QLabel(this);
  image->setGeometry(12, 25, 77, 105);
  image->setPixmap(MultiplexerPicture(77, 105));

  auto* name = new QLabel(ToQString(box_.ProgramName), this);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(16);
  name->setFont(bold);
  name->move(104, 17);

  auto* description = new QLabel(DisplayText(box_.Description), this);
  description->move(104, AboutBox::DescriptionTop);
  // adjustSize gives the label its real height, from which the version's top is computed, so it
  // must come before that move.
  description->adjustSize();

  auto* further = new QLabel(ToQString(box_.Version), this);
  further->move(104, AboutBox::VersionTop(description->height()));

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setGeometry(112, 152, 65, 25);
  ok->setDefault(true);
  // OK asks the logic to close the box rather than calling accept here.
  connect(ok, &QPushButton::clicked, this, [this] { box_.CloseAboutBox(); });
}

void AboutBoxView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    box_.HandleKey(Key::F1);
    return;
  }
  if (event->key() == Qt::Key_Escape) return;  // no cancel button: Escape does not close
  QDialog::keyPressEvent(event);
}

}  // namespace velkarn::ui
