#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace display_test {

// Shows the window and waits until the X server has mapped and exposed it.
bool ShowAndWaitExposed(QWidget& window);
// What the screen shows over the widget, grabbed from the X server's root window (not
// rendered from the widget tree), so that a widget that is not really on screen shows
// as whatever covers it.
QImage GrabFromScreen(const QWidget& widget);
// The colour the screen shows at a point of the widget.
QColor ScreenPixel(const QWidget& widget, QPoint point);
// Whether a colour is the expected one within a small tolerance per channel.
bool Near(const QColor& actual, const QColor& expected, int tolerance = 8);
// The modal dialog of this class that the application shows, once it has appeared on
// screen; nullptr after the timeout.
template <typename Dialog>
Dialog* WaitForModal(int timeoutMs = 5000);
QWidget* WaitForModalWidget(const char* className, int timeoutMs);

template <typename Dialog>
Dialog* WaitForModal(int timeoutMs) {
  return qobject_cast<Dialog*>(WaitForModalWidget(Dialog::staticMetaObject.className(), timeoutMs));
}

}  // namespace display_test

namespace display_test {

// Whether the screen shows the widget as it paints itself (nearly every pixel), so that
// a window covered by another one is told from one that is really in view.
bool ShowsItself(const QWidget& widget);

}  // namespace display_test
