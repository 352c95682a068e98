/*
 * Runs the main window's diagram view: the function and structure labels, the diagram drawn below
 * them, the zoom buttons and the two picture exports. RefreshDiagramView lays out the labels,
 * places the diagram under them, redraws it at the main window's zoom, re-simulates and sizes the
 * picture. ShowFunction shows the labels alone and switches simulation off. Both end by calling
 * OnRefreshed so that the view repaints. The embedded Simulation reads the circuit, structure and
 * document through this object, so it sees whatever the diagram engine drew last.
 */
#include "velkarn/windows/diagram_view_logic.h"

#include <algorithm>

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/simulation_drawing.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

namespace {

// The zoom runs from 10 to 30 in steps of 2.
constexpr int kZoomMin = 10;
constexpr int kZoomMax = 30;
constexpr int kZoomStep = 2;

// Both exports share these options: WMF is the default extension, and the filter at index 3 is
// preselected.
platform::FileDialogOptions ExportDialog(const std::string& title, const std::string& fileName) {
  platform::FileDialogOptions options;
  options.title = title;
  options.fileName = fileName;
  options.defaultExt = "wmf";
  options.filter = platform::Translate("velkarn::PictureExport", kExportFilter);
  options.filterIndex = 3;
  return options;
}

}  // namespace

// The Simulation lambdas capture this and read members initialised after Simulation, but they are
// only called later. Without a structure callback the simulation assumes a multiplexer; without
// label metrics the average fallback is used.
DiagramViewLogic::DiagramViewLogic(platform::Ui& ui, const FunctionDocument& document,
                                   MainWindow& mainWindow, DiagramEngine& diagramEngine,
                                   std::function<diagram::DiagramStructure()> structure,
                                   diagram::FontMetrics* labelMetrics)
    : Simulation([this]() -> const engine::Circuit* { return &diagramEngine_.Circuit; },
                 [this] { return structure_ ? structure_().Structure : engine::Multiplexer; },
                 [this]() -> const FunctionDocument* { return &document_; }),
      ui_(ui),
      document_(document),
      mainWindow_(mainWindow),
      diagramEngine_(diagramEngine),
      structure_(std::move(structure)),
      labelMetrics_(labelMetrics ? labelMetrics : &fallback_) {}

void DiagramViewLogic::ShowFunctionLabels() {
  // Before a realization, or after a refused one, the function stands alone.
  StructureCaption.Caption = DiagramShown ? diagram::HeadingText(kStructureCaption) : "";
  // The exact cover is described while the function still has its text.
  const std::optional<ExactMinimum>& exact = mainWindow_.ExactCover;
  // The exact cover is described only when it was computed for the current function text; a cover
  // for older text is left out.
  const bool described = exact && exact->text == document_.FunctionText;
  LayOut(document_.FunctionText, document_.CheckBoxEnableMin,
         DiagramShown ? mainWindow_.StructureName : std::string(),
         DiagramShown ? mainWindow_.AdditionalText : std::string(), *labelMetrics_,
         described ? DescribeExactCover(*exact) : std::string());
}

void DiagramViewLogic::RefreshDiagramView() {
  DiagramShown = true;
  ShowFunctionLabels();
  // The label tops are content coordinates already: no scroll position to add.
  DiagramTop = DiagramTopBelow();
  DiagramEngine& engine = diagramEngine_;
  engine.Zoom = mainWindow_.Zoom;
  // The engine draws at the main window's zoom. Without a structure callback it draws a default
  // structure.
  engine.DrawDiagram(structure_ ? structure_() : diagram::DiagramStructure{});
  // Simulation must follow the new drawing so that its values match it. Its Active flag then
  // decides whether the width gets the simulation margin.
  Simulation.CircuitChanged();
  PictureWidth =
      engine.DiagramWidth + (Simulation.Active ? diagram::SimulationMargin(engine.Zoom) : 0);
  PictureHeight = engine.DiagramHeight + DiagramTop;
  if (OnRefreshed) OnRefreshed();
}

void DiagramViewLogic::SetSimulating(bool on) {
  Simulation.SetActive(on);
  RefreshDiagramView();
}

void DiagramViewLogic::ShowFunction() {
  DiagramShown = false;
  Simulation.SetActive(false);  // nothing drawn to simulate
  ShowFunctionLabels();
  // The diagram area starts 20 below the function label. The picture has no width and only the
  // labels' height.
  DiagramTop = FunctionLabel.Top + FunctionLabel.Height + 20;
  PictureWidth = 0;
  PictureHeight = DiagramTop;
  if (OnRefreshed) OnRefreshed();
}

void DiagramViewLogic::ZoomIn() {
  MainWindow& window = mainWindow_;
  window.Zoom = std::min(window.Zoom + kZoomStep, kZoomMax);
  RefreshDiagramView();
  // Below the maximum, zoom-out is enabled once the zoom exceeds 11, so one step in from 10 gives
  // 12 and enables it. Reaching 30 disables zoom-in.
  if (window.Zoom < kZoomMax) {
    window.Control(MainControl::ButtonZoomOut).Enabled = window.Zoom > kZoomMin + 1;
  } else {
    window.Control(MainControl::ButtonZoomIn).Enabled = false;
    window.Control(MainControl::ButtonZoomOut).Enabled = true;
  }
}

void DiagramViewLogic::ZoomOut() {
  MainWindow& window = mainWindow_;
  window.Zoom = std::max(window.Zoom - kZoomStep, kZoomMin);
  RefreshDiagramView();
  // At 10 or 11 zoom-out is disabled and zoom-in enabled. Above that, zoom-in depends on whether
  // the zoom is below 30.
  if (window.Zoom > kZoomMin + 1) {
    window.Control(MainControl::ButtonZoomIn).Enabled = window.Zoom < kZoomMax;
  } else {
    window.Control(MainControl::ButtonZoomIn).Enabled = true;
    window.Control(MainControl::ButtonZoomOut).Enabled = false;
  }
}

MainWindowPicture DiagramViewLogic::PictureForExport() const {
  MainWindowPicture picture;
  picture.FunctionText = document_.FunctionText;
  picture.StructureName = mainWindow_.StructureName;
  picture.Top = DiagramTop;
  return picture;
}

void DiagramViewLogic::ExportDiagramPicture() {
  auto path = ui_.SavePictureDialog(ExportDialog(
      platform::Translate("velkarn::DiagramViewLogic", "Export diagram to BMP, JPEG or WMF"), ""));
  // A cancelled dialog exports nothing. A refusal from the engine is shown as a notice.
  if (!path) return;
  if (auto refusal = diagramEngine_.ExportDiagramTo(*path, diagram::DiagramExportOrder()))
    ShowNotice(ui_, *refusal);
}

void DiagramViewLogic::ExportProjectPicture() {
  auto path = ui_.SavePictureDialog(ExportDialog(
      platform::Translate("velkarn::DiagramViewLogic", "Export project to BMP, JPEG or WMF"),
      lastProjectFile_));
  if (!path) return;
  // The path is kept even if the export then fails, so the next project export offers it again.
  lastProjectFile_ = *path;
  if (auto refusal =
          diagramEngine_.ExportProjectTo(*path, PictureForExport(), mainWindow_.DiagramOnPaper))
    ShowNotice(ui_, *refusal);
}

}  // namespace velkarn
