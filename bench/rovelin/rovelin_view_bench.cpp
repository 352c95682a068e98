// Creating the largest table (20 elements, 50 ones rows, 50 zeros rows) and filling it
// at random: the logic alone, and through the window with its 2000 check cells.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "platform/ports/clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/core/okno.h"
#include "rovelin/ui/okno_view.h"

namespace {

void UstawWymiary(rovelin::TOkno& okno) {
  okno.Spink.Ustaw(20);
  okno.Spin1.Ustaw(50);
  okno.Spin0.Ustaw(50);
}

void BM_TabelaLogika(benchmark::State& state) {
  platform::testing::ScriptedUi ui;
  platform::SystemClock zegar;
  rovelin::TOkno okno(ui, zegar);
  UstawWymiary(okno);
  std::uint32_t ziarno = 1;
  for (auto _ : state) {
    okno.WymiaryClick();
    okno.g.Losuj(ziarno++);
    benchmark::DoNotOptimize(okno.g.WierszeZerowe.back().back());
  }
}
BENCHMARK(BM_TabelaLogika)->Unit(benchmark::kMillisecond);

// The whole command as the user sees it: the table view built and shown, then the
// random rows shown in it.
void BM_TabelaOkno(benchmark::State& state) {
  rovelin::ui::OknoView okno;
  okno.show();
  UstawWymiary(okno.Okno());
  okno.Odswiez();
  auto* wymiary = okno.findChild<QToolButton*>(QStringLiteral("Wymiary"));
  auto* losuj = okno.findChild<QToolButton*>(QStringLiteral("Losuj"));
  for (auto _ : state) {
    wymiary->click();
    losuj->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TabelaOkno)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
