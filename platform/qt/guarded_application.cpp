/*
 * Every event delivery is wrapped: an escaping exception is reported, and the event counts as
 * unhandled.
 */
#include "platform/qt/guarded_application.h"

namespace platform::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    if (onException) onException();
    return false;
  }
}

}  // namespace platform::qt
