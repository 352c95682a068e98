// Creating the largest table (20 elements, 50 ones rows, 50 zeros rows) and filling it
// at random: the logic alone, and through the window with its 2000 check cells.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "platform/ports/clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/ui/main_window_view.h"
#include "rovelin/windows/main_window.h"

namespace {

void SetLargestDimensions(rovelin::MainWindow& window) {
  window.variablesField.Set(20);
  window.onesRowsField.Set(50);
  window.zerosRowsField.Set(50);
}

void BM_TableLogic(benchmark::State& state) {
  platform::testing::ScriptedUi ui;
  platform::SystemClock clock;
  rovelin::MainWindow window(ui, clock);
  SetLargestDimensions(window);
  std::uint32_t seed = 1;
  for (auto _ : state) {
    window.CreateTable();
    window.session.FillRandom(seed++);
    benchmark::DoNotOptimize(window.session.problem.zerosRows.back().back());
  }
}
BENCHMARK(BM_TableLogic)->Unit(benchmark::kMillisecond);

// The whole command as the user sees it: the table view built and shown, then the
// random rows shown in it.
void BM_TableWindow(benchmark::State& state) {
  rovelin::ui::MainWindowView view;
  view.show();
  SetLargestDimensions(view.Window());
  view.Refresh();
  auto* createTable = view.findChild<QToolButton*>(QStringLiteral("CreateTableButton"));
  auto* randomData = view.findChild<QToolButton*>(QStringLiteral("RandomDataButton"));
  for (auto _ : state) {
    createTable->click();
    randomData->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TableWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
