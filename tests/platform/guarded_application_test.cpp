/*
 * Checks that the guarded application passes exceptions from event handlers to its onException
 * hook, and that classic face names resolve to bundled font families.
 */
#include "platform/qt/guarded_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFontInfo>
#include <QObject>
#include <stdexcept>

#include "platform/qt/painter_canvas.h"

namespace platform::qt {
namespace {

class FailingObject : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("handler failed");
    return QObject::event(event);
  }
};

TEST(GuardedApplicationTest, AnExceptionFromAHandlerReachesTheHandlerAndTheProgramGoesOn) {
  // The running application must be a GuardedApplication. Otherwise the cast gives null and the
  // assertion stops the test.
  auto* app = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  int caught = 0;
  app->onException = [&caught] { ++caught; };
  FailingObject object;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&object, &event);
  // The second send shows events are still handled after a caught exception, giving two calls.
  QCoreApplication::sendEvent(&object, &event);
  EXPECT_EQ(caught, 2);
  // The hook captures the local `caught`, so it is cleared before that local goes.
  app->onException = nullptr;
}

TEST(BundledFontsTest, ClassicFaceNamesResolveToTheBundledFonts) {
  struct Case {
    const char* name;
    const char* family;
  } cases[] = {{"Arial Narrow", "Liberation Sans Narrow"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Arial", "Liberation Sans"}};
  for (const Case& c : cases) {
    QFontInfo info(ToQFont({c.name, 9, FontRegular}));
    EXPECT_EQ(info.family().toStdString(), c.family) << c.name;
  }
}

}  // namespace
}  // namespace platform::qt
