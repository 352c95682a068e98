#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"

// The display tests run on the platform that CTest names (xcb under Xvfb); a run on
// another platform would not see what a user sees, so it stops at once.
int main(int argc, char** argv) {
  platform::qt::GuardedApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "display tests need the xcb platform, not %s\n",
                 qPrintable(QGuiApplication::platformName()));
    return 1;
  }
  platform::qt::LoadBundledFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
