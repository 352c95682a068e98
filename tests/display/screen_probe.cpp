#include "tests/display/screen_probe.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <cstdlib>

namespace display_test {

bool ShowAndWaitExposed(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  return QTest::qWaitForWindowExposed(&window, 5000);
}

QImage GrabFromScreen(const QWidget& widget) {
  QScreen* screen = widget.screen();
  const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
  // Painting reaches the X server a little after the event that caused it.
  QApplication::processEvents();
  QApplication::sync();
  return screen->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height()).toImage();
}

QColor ScreenPixel(const QWidget& widget, QPoint point) {
  QScreen* screen = widget.screen();
  const QPoint global = widget.mapToGlobal(point);
  QApplication::processEvents();
  QApplication::sync();
  return screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool Near(const QColor& actual, const QColor& expected, int tolerance) {
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QWidget* WaitForModalWidget(const char* className, int timeoutMs) {
  QWidget* found = nullptr;
  QTest::qWaitFor(
      [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(className) && modal->isVisible()) found = modal;
        return found != nullptr;
      },
      timeoutMs);
  if (found) QTest::qWaitForWindowExposed(found, timeoutMs);
  return found;
}

}  // namespace display_test

namespace display_test {

bool ShowsItself(const QWidget& widget) {
  const QImage screen = GrabFromScreen(widget).convertToFormat(QImage::Format_RGB32);
  const QImage own =
      const_cast<QWidget&>(widget).grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (screen.size() != own.size() || screen.isNull()) return false;
  long long same = 0;
  for (int y = 0; y < own.height(); ++y) {
    for (int x = 0; x < own.width(); ++x) {
      if (Near(screen.pixelColor(x, y), own.pixelColor(x, y), 16)) ++same;
    }
  }
  return same * 100 >= 95LL * own.width() * own.height();
}

}  // namespace display_test
