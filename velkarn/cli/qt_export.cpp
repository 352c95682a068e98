#include "velkarn/cli/qt_export.h"

#include "velkarn/diagram/ui/qt_font_metrics.h"
#include "velkarn/diagram/ui/qt_picture_backend.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn::cli {

int ExportWithQt(CliWindows& w, const ExportOptions& options) {
  diagram::ui::QtFontMetrics metrics;
  diagram::ui::QtPictureBackend backend;
  DiagramEngine& engine = w.form5;
  engine.SetFontMetrics(&metrics);
  engine.SetPictureBackend(&backend);
  DiagramViewLogic view(
      w.forms,
      [&w] {
        return diagram::DiagramStructure{w.form2.ChosenDesign.Structure,
                                         w.form2.ChosenDesign.UseGates};
      },
      &metrics);
  w.form1.Zoom = options.zoom;
  view.RefreshDiagramView();
  std::optional<Notice> refusal;
  if (options.simulatedInputs) {
    refusal = engine.ExportSimulationTo(
        options.path, SimulateCircuit(engine, CircuitKindOf(w.form2.ChosenDesign.Structure),
                                      *options.simulatedInputs));
  } else if (options.page) {
    refusal = engine.ExportProjectTo(options.path, view.PictureForExport());
  } else {
    refusal = engine.ExportDiagramTo(options.path, diagram::DiagramExportOrder());
  }
  engine.SetPictureBackend(nullptr);
  engine.SetFontMetrics(nullptr);
  if (refusal) ShowNotice(*w.forms.ui, *refusal);
  return refusal ? kRefused : 0;
}

}  // namespace velkarn::cli
