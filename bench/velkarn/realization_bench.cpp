#include <benchmark/benchmark.h>

#include "bench/velkarn/minimize_suite.h"
#include "platform/ports/clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::bench {

namespace {

// The windows of a realization without a view: the function is minimized once, then
// the run under measurement realizes it again and again.
struct Windows {
  platform::testing::ScriptedUi ui;
  platform::SystemClock clock;
  ProgramParts parts{ui, clock};
  MainWindow& mainWindow = parts.mainWindow;
  DesignDialog& designDialog = parts.designDialog;
  InputDialog& inputDialog = parts.inputDialog;
  DiagramEngine& diagram = parts.diagramEngine;

  explicit Windows(const MinimizeCase& c) {
    inputDialog.Document.Ones = c.ones;
    inputDialog.Document.Zeros = c.zeros;
    inputDialog.Document.DontCares = c.dontCares;
    parts.runs.MinimizeCanonical();
  }
};

// RunRealization of the chosen structure: the table work and the recording, no drawing.
void BM_Realize(benchmark::State& state, const MinimizeCase& c, engine::Design design) {
  Windows w(c);
  for (auto _ : state) {
    w.designDialog.ChosenDesign = design;
    w.mainWindow.RunRealization();
    benchmark::DoNotOptimize(w.diagram.Circuit.ElementCount);
  }
  if (!w.ui.messages.empty()) state.SkipWithError(w.ui.messages.front().text.c_str());
  state.counters["variables"] = engine::CountVariables(w.inputDialog.Document.FunctionText);
  state.counters["elements"] = w.diagram.Circuit.ElementCount;
}

engine::Design Tree(int addressInputs) {
  engine::Design design;
  design.Structure = engine::MultiplexerTree;
  design.TreeAddressInputs = addressInputs;
  return design;
}

engine::Design Gates(engine::GateFamily family) {
  engine::Design design;
  design.UseGates = true;
  design.Gates = family;
  return design;
}

}  // namespace

}  // namespace velkarn::bench

int main(int argc, char** argv) {
  using namespace velkarn;
  using namespace velkarn::bench;
  static const auto cases = LoadMinimizeSuite(VR_MINIMIZE_SUITE);
  // The ten-variable functions of the suite: parity gives the largest tree (511
  // multiplexers of size 2) and the largest gate networks (256 products per input).
  for (const MinimizeCase& c : cases) {
    // const1_n10 minimizes to the constant 1, which is never realized.
    if (c.name.find("_n10") == std::string::npos || c.name.rfind("const", 0) == 0) continue;
    benchmark::RegisterBenchmark(("tree2/" + c.name).c_str(), BM_Realize, c, Tree(1))
        ->Unit(benchmark::kMillisecond);
  }
  for (const MinimizeCase& c : cases) {
    if (c.name != "parity_n10" && c.name != "dense_n10_s1") continue;
    benchmark::RegisterBenchmark(("tree16/" + c.name).c_str(), BM_Realize, c, Tree(4))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("gates2-nand/" + c.name).c_str(), BM_Realize, c,
                                 Gates(engine::NandOnly))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
