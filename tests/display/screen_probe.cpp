/*
 * Helpers that let display tests wait for and read the real screen. Soon polls a condition while
 * handling events. The grab functions flush events and X requests before copying pixels from the
 * root window. WhenModalAppears polls with a timer from inside a dialog's own event loop, so a
 * test can answer a dialog its command is blocked on.
 */
#include "tests/display/screen_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>

namespace display_test {

// qWaitFor handles events and rechecks the condition until it holds or the time runs out.
bool Soon(const std::function<bool()>& condition, int timeoutMs) {
  return QTest::qWaitFor(condition, timeoutMs);
}

bool ShowAndWaitExposed(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  // Shortcuts need the window to hold the keyboard focus.
  return QTest::qWaitForWindowExposed(&window, 5000) && QTest::qWaitForWindowActive(&window, 5000);
}

QImage GrabFromScreen(const QWidget& widget) {
  QScreen* screen = widget.screen();
  // Global coordinates, because the grab reads the root window rather than the widget.
  const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
  // Painting reaches the X server a little after the event that caused it.
  QApplication::processEvents();
  QApplication::sync();
  return screen->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height()).toImage();
}

int DarkPixelsOnScreen(const QWidget& widget) {
  const QImage image = GrabFromScreen(widget);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A grey level below 96 counts as dark.
      if (qGray(image.pixel(x, y)) < 96) ++dark;
    }
  }
  return dark;
}

QColor ScreenPixel(const QWidget& widget, QPoint point) {
  QScreen* screen = widget.screen();
  const QPoint global = widget.mapToGlobal(point);
  QApplication::processEvents();
  QApplication::sync();
  return screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Each channel must be within the tolerance, and alpha is ignored. With the default 8, (60, 119,
// 255) is near (68, 119, 255).
bool Near(const QColor& actual, const QColor& expected, int tolerance) {
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

void WhenModalAppears(const char* className, std::function<void(QWidget*)> answer, int timeoutMs,
                      QObject* owner) {
  // Parented to owner, so deleting the owner deletes the timer and its pending answer.
  auto* poll = new QTimer(owner);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    // A menu is a pop-up rather than a modal widget, so the pop-up is checked first and the modal
    // widget only when the pop-up is missing or of another class.
    QWidget* modal = QApplication::activePopupWidget();
    if (!modal || !modal->inherits(className)) modal = QApplication::activeModalWidget();
    const bool shown = modal && modal->inherits(className) && modal->isVisible() &&
                       modal->windowHandle() && modal->windowHandle()->isExposed();
    // Keeps polling until the widget is exposed or the timeout passes.
    if (!shown && clock->elapsed() < timeoutMs) return;
    poll->stop();
    // deleteLater, because the timer is still inside its own timeout signal.
    poll->deleteLater();
    if (shown) answer(modal);
  });
  poll->start(20);
}

}  // namespace display_test

namespace display_test {

bool ShowsItself(const QWidget& widget) {
  const QImage screen = GrabFromScreen(widget).convertToFormat(QImage::Format_RGB32);
  const QImage own =
      const_cast<QWidget&>(widget).grab().toImage().convertToFormat(QImage::Format_RGB32);
  // A size mismatch or a failed grab counts as not showing.
  if (screen.size() != own.size() || screen.isNull()) return false;
  long long same = 0;
  for (int y = 0; y < own.height(); ++y) {
    for (int x = 0; x < own.width(); ++x) {
      if (Near(screen.pixelColor(x, y), own.pixelColor(x, y), 16)) ++same;
    }
  }
  // At least 95 percent of the pixels must match within 16 per channel. The 64-bit product cannot
  // overflow for a large widget.
  return same * 100 >= 95LL * own.width() * own.height();
}

}  // namespace display_test
