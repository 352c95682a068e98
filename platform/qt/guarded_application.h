#pragma once

#include <QApplication>
#include <functional>

namespace platform::qt {

// A QApplication that catches every exception escaping an event handler and hands it
// to one handler, after which the program goes on.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  std::function<void()> onException;

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform::qt
