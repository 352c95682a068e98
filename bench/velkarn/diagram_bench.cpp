// Drawing, zooming, showing and exporting the largest multiplexer tree: 1023 two-input
// multiplexers (a ten-variable function), recorded by hand in post-order.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "tests/support/velkarn_program_fixture.h"
#include "tests/velkarn/diagram/sample_models.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"

namespace {

using namespace velkarn;

// Fixture shared by the benchmarks below. The constructor wires the font metrics and picture
// backend into the diagram, sets the function text and structure name, and only then builds the
// view logic. The view logic is given those metrics and a callback that always asks for a
// multiplexer tree.
struct Program : velkarn::testing::ProgramFixture {
  Program() {
    diagram.SetFontMetrics(&metrics);
    diagram.SetPictureBackend(&backend);
    function.FunctionText = "x9x8x7x6x5x4x3x2x1x0+~x9~x8~x7~x6~x5~x4~x3~x2~x1~x0";
    mainWindow.StructureName = "Multiplexer Tree";
    logic = std::make_unique<DiagramViewLogic>(
        ui, function, mainWindow, diagram,
        [] {
          return diagram::DiagramStructure{engine::MultiplexerTree, false};
        },
        &metrics);
  }
  // What the main window shows at once: the top of the view, 1000 x 700 pixels.
  void PaintViewport(int top = 0) {
    QImage window(1000, 700, QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    // A picture row y lands at image row y + DiagramTop - top. The clip rectangle keeps just the
    // 700 picture rows that reach the window. With DiagramTop 40 and top 0, the picture starts at
    // image row 40 and rows -40 to 660 are painted.
    painter.translate(0, logic->DiagramTop - top);
    diagram::qt::PaintPicture(
        painter, diagram.DiagramPicture(),
        diagram::Rect{0, top - logic->DiagramTop, 1000, top - logic->DiagramTop + 700});
  }

  diagram::qt::QtFontMetrics metrics;
  diagram::qt::QtPictureBackend backend;
  std::unique_ptr<DiagramViewLogic> logic;
};

// Built on first use and kept for the whole run, so each benchmark reloads the tree and resets the
// zoom rather than relying on what an earlier benchmark left.
Program& TheProgram() {
  static Program program;
  return program;
}

// The peak since the process started, so it also counts the benchmarks that ran before this one.
void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Recording the tree, laying it out, drawing it and painting the first screen.
void BM_DrawAndShowLargestTree(benchmark::State& state) {
  Program& p = TheProgram();
  for (auto _ : state) {
    // Reloaded inside the loop, so the timed cost includes the recording as well as layout and
    // painting.
    diagram::samples::Tree(p.diagram.Circuit, 9);
    p.mainWindow.Zoom = 17;
    p.logic->RefreshDiagramView();
    p.PaintViewport();
  }
  state.counters["elements"] = p.diagram.Circuit.ElementCount;
  state.counters["height_px"] = p.diagram.DiagramHeight;
  state.counters["ops"] = static_cast<double>(p.diagram.DiagramRecording.Ops().size());
  ReportPeakMemory(state);
}
BENCHMARK(BM_DrawAndShowLargestTree)->Unit(benchmark::kMillisecond);

// One zoom step (in, then out on the next iteration), redrawn and shown.
void BM_ZoomStep(benchmark::State& state) {
  Program& p = TheProgram();
  diagram::samples::Tree(p.diagram.Circuit, 9);
  p.mainWindow.Zoom = 17;
  p.logic->RefreshDiagramView();
  bool in = true;
  for (auto _ : state) {
    // Zooming in and out in turn brings the zoom back every two iterations, so it never drifts.
    if (in) {
      p.logic->ZoomIn();
    } else {
      p.logic->ZoomOut();
    }
    in = !in;
    p.PaintViewport();
  }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// Painting a screen deep inside the tree while scrolling.
void BM_ScrollPaint(benchmark::State& state) {
  Program& p = TheProgram();
  diagram::samples::Tree(p.diagram.Circuit, 9);
  p.mainWindow.Zoom = 17;
  p.logic->RefreshDiagramView();
  int top = 0;
  for (auto _ : state) {
    p.PaintViewport(top);
    // Moves 7000 pixels down and wraps within the scrollable height. For a 20000-pixel picture the
    // tops are 0, 7000, 14000, then 1700. The max with 1 keeps the modulus positive when the
    // picture is no taller than the window.
    top = (top + 7000) % std::max(p.logic->PictureHeight - 700, 1);
  }
}
BENCHMARK(BM_ScrollPaint)->Unit(benchmark::kMillisecond);

void ExportBench(benchmark::State& state, const char* name) {
  Program& p = TheProgram();
  diagram::samples::Tree(p.diagram.Circuit, 9);
  p.mainWindow.Zoom = 17;
  p.logic->RefreshDiagramView();
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  for (auto _ : state) {
    if (p.diagram.ExportDiagramTo(path, diagram::DiagramExportOrder()))
      state.SkipWithError("export failed");
  }
  // The size of the file from the last export, which is then deleted.
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  std::filesystem::remove(path);
  ReportPeakMemory(state);
}
void BM_ExportJpeg(benchmark::State& state) { ExportBench(state, "velkarn_bench_tree.jpg"); }
void BM_ExportBmp(benchmark::State& state) { ExportBench(state, "velkarn_bench_tree.bmp"); }
void BM_ExportEmf(benchmark::State& state) { ExportBench(state, "velkarn_bench_tree.wmf"); }
// Each export writes a whole file, so the run count is fixed at three rather than chosen by the
// library.
BENCHMARK(BM_ExportJpeg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportBmp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportEmf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
