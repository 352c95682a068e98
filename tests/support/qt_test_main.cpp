#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/bundled_fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  platform::qt::LoadBundledFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
