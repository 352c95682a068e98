/*
 * Exports with Qt's font metrics and picture backend: the realized circuit's diagram, its project
 * page or a simulation picture, or a drawn Karnaugh map. The metrics and backend are locals that
 * the diagram engine borrows by pointer only for the length of the export. Any refusal, extended
 * with the last write failure, is printed to err and turned into kRefused.
 */
#include "velkarn/cli/qt_export.h"

#include "velkarn/cli/cli_files.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/diagram/view_labels.h"

namespace velkarn::cli {

int ExportWithQt(Realization& r, const ExportOptions& options, std::ostream& err) {
  diagram::qt::QtFontMetrics metrics;
  diagram::qt::QtPictureBackend backend;
  DiagramEngine& engine = r.diagram;
  // The engine holds these pointers, not copies, so they are cleared again below before metrics
  // and backend go out of scope.
  engine.SetFontMetrics(&metrics);
  engine.SetPictureBackend(&backend);
  ViewLabels labels;
  // The labels are laid out with the same metrics; only their DiagramTopBelow is used, for the
  // page export.
  labels.LayOut(r.function.FunctionText, r.function.CheckBoxEnableMin, r.structureName, "",
                metrics);
  engine.Zoom = options.zoom;
  // The diagram is drawn at the requested zoom before any export reads it.
  engine.DrawDiagram({r.design.Structure, r.design.UseGates});
  std::optional<engine::Notice> refusal;
  // Simulated inputs take precedence over --page, and --page over the plain diagram.
  if (options.simulatedInputs) {
    refusal = engine.ExportSimulationTo(
        options.path,
        engine::SimulateCircuit(engine.Circuit, engine::CircuitKindOf(r.design.Structure),
                                *options.simulatedInputs));
  } else if (options.page) {
    refusal = engine.ExportProjectTo(
        options.path, {r.function.FunctionText, r.structureName, labels.DiagramTopBelow()},
        platform::PictureOnPaper::Scaled);
  } else {
    refusal = engine.ExportDiagramTo(options.path, diagram::DiagramExportOrder());
  }
  engine.SetPictureBackend(nullptr);
  engine.SetFontMetrics(nullptr);
  // The engine's last write failure, when there is one, is appended to the refusal's text after
  // "\n\r", so the printed message carries both.
  if (refusal && !engine.LastWriteFailure().empty()) {
    refusal->Text += "\n\r" + engine.LastWriteFailure();
  }
  if (refusal) PrintNotice(err, *refusal);
  return refusal ? kRefused : 0;
}

int ExportMapWithQt(const engine::KarnaughMap& map, const diagram::MapDrawingOptions& options,
                    const std::string& path, std::ostream& err) {
  diagram::qt::QtFontMetrics metrics;
  diagram::qt::QtPictureBackend backend;
  diagram::MapRecording recording;
  // The recording measures text with the same metrics the export uses.
  recording.list.SetMetrics(&metrics);
  diagram::RecordKarnaughMap(map, options, recording);
  const std::optional<engine::Notice> refusal =
      diagram::ExportKarnaughMap(recording, path, &backend, metrics);
  if (refusal) PrintNotice(err, *refusal);
  return refusal ? kRefused : 0;
}

}  // namespace velkarn::cli
