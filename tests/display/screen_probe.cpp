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
