#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace display_test {

// Whether the condition comes true within the timeout, handling events meanwhile.
// (Qt's QTRY_ macros report to QTest's log, which GoogleTest never reads.)
bool Soon(const std::function<bool()>& condition, int timeoutMs = 5000);

// Shows the window and waits until the X server has mapped and exposed it.
bool ShowAndWaitExposed(QWidget& window);
// What the screen shows over the widget, grabbed from the X server's root window (not
// rendered from the widget tree), so that a widget that is not really on screen shows
// as whatever covers it.
QImage GrabFromScreen(const QWidget& widget);
// How many pixels of the widget the screen shows dark: lines and texts.
int DarkPixelsOnScreen(const QWidget& widget);
// The colour the screen shows at a point of the widget.
QColor ScreenPixel(const QWidget& widget, QPoint point);
// Whether a colour is the expected one within a small tolerance per channel.
bool Near(const QColor& actual, const QColor& expected, int tolerance = 8);
// Answers the next modal dialog or pop-up menu of a class from inside its own event loop: a timer
// looks for it every 20 ms, so no wait blocks below the dialog's exec(). The answer
// runs once the dialog is on screen; nothing runs when none appears within the timeout,
// or once `owner` (when given) is gone, so that a test's unused answer never reaches
// the next test's dialogs.
void WhenModalAppears(const char* className, std::function<void(QWidget*)> answer,
                      int timeoutMs = 5000, QObject* owner = nullptr);
template <typename Dialog>
void WhenModalAppears(std::function<void(Dialog*)> answer, int timeoutMs = 5000,
                      QObject* owner = nullptr) {
  WhenModalAppears(
      Dialog::staticMetaObject.className(),
      [answer](QWidget* dialog) { answer(static_cast<Dialog*>(dialog)); }, timeoutMs, owner);
}

}  // namespace display_test

namespace display_test {

// Whether the screen shows the widget as it paints itself (nearly every pixel), so that
// a window covered by another one is told from one that is really in view.
bool ShowsItself(const QWidget& widget);

}  // namespace display_test
