/*
 * Runs all Google Tests in a GuardedApplication with bundled fonts loaded, on Qt's offscreen
 * platform unless another is set.
 */
#include <gtest/gtest.h>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::qt::GuardedApplication app(argc, argv);
  platform::qt::LoadBundledFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
