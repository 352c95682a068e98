// The entry of the benchmarks that paint: a Qt application (offscreen unless told otherwise)
// with the program's bundled fonts, so that pictures measure as the program draws them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/bundled_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::qt::LoadBundledFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
