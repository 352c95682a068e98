#include "velkarn/windows/diagram_view_logic.h"

#include <algorithm>

#include "platform/ports/ui.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/minimization_run.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

namespace {

constexpr int kZoomMin = 10;
constexpr int kZoomMax = 30;
constexpr int kZoomStep = 2;

platform::FileDialogOptions ExportDialog(const char* title, const std::string& fileName) {
  platform::FileDialogOptions options;
  options.title = title;
  options.fileName = fileName;
  options.defaultExt = "wmf";
  options.filter = kExportFilter;
  options.filterIndex = 3;
  return options;
}

}  // namespace

DiagramViewLogic::DiagramViewLogic(Forms& forms,
                                   std::function<diagram::DiagramStructure()> structure,
                                   diagram::FontMetrics* labelMetrics)
    : forms_(forms),
      structure_(std::move(structure)),
      labelMetrics_(labelMetrics ? labelMetrics : &fallback_) {}

void DiagramViewLogic::ShowFunctionLabels() {
  const FunctionDocument* function = forms_.document;
  const MainWindow* main = forms_.mainWindow;
  // The exact cover is described while the function still has its text.
  const bool exact =
      main && main->ExactCover && function && main->ExactCover->text == function->FunctionText;
  LayOut(function ? function->FunctionText : std::string(),
         !function || function->CheckBoxEnableMin, main ? main->StructureName : std::string(),
         main ? main->AdditionalText : std::string(), *labelMetrics_,
         exact ? DescribeExactCover(*main->ExactCover) : std::string());
}

void DiagramViewLogic::RefreshDiagramView() {
  ShowFunctionLabels();
  // The label tops are content coordinates already: no scroll position to add.
  DiagramTop = DiagramTopBelow();
  DiagramEngine& engine = *forms_.diagramEngine;
  engine.Zoom = forms_.mainWindow ? forms_.mainWindow->Zoom : 17;
  engine.DrawDiagram(structure_ ? structure_() : diagram::DiagramStructure{});
  PictureWidth = engine.Image1Width;
  PictureHeight = engine.Image1Height + DiagramTop;
  if (OnRefreshed) OnRefreshed();
}

void DiagramViewLogic::ZoomIn() {
  MainWindow& form = *forms_.mainWindow;
  form.Zoom = std::min(form.Zoom + kZoomStep, kZoomMax);
  RefreshDiagramView();
  if (form.Zoom < kZoomMax) {
    form.ButtonZoomOut.Enabled = form.Zoom > kZoomMin + 1;
  } else {
    form.ButtonZoomIn.Enabled = false;
    form.ButtonZoomOut.Enabled = true;
  }
}

void DiagramViewLogic::ZoomOut() {
  MainWindow& form = *forms_.mainWindow;
  form.Zoom = std::max(form.Zoom - kZoomStep, kZoomMin);
  RefreshDiagramView();
  if (form.Zoom > kZoomMin + 1) {
    form.ButtonZoomIn.Enabled = form.Zoom < kZoomMax;
  } else {
    form.ButtonZoomIn.Enabled = true;
    form.ButtonZoomOut.Enabled = false;
  }
}

MainWindowPicture DiagramViewLogic::PictureForExport() const {
  MainWindowPicture picture;
  picture.FunctionText = forms_.document ? forms_.document->FunctionText : std::string();
  picture.StructureName = forms_.mainWindow ? forms_.mainWindow->StructureName : std::string();
  picture.Top = DiagramTop;
  return picture;
}

void DiagramViewLogic::ExportDiagramPicture() {
  auto path = forms_.ui->SavePictureDialog(ExportDialog("Export diagram to BMP, JPEG or WMF", ""));
  if (!path) return;
  if (auto refusal = forms_.diagramEngine->ExportDiagramTo(*path, diagram::DiagramExportOrder()))
    ShowNotice(*forms_.ui, *refusal);
}

void DiagramViewLogic::ExportProjectPicture() {
  auto path = forms_.ui->SavePictureDialog(
      ExportDialog("Export project to BMP, JPEG or WMF", lastProjectFile_));
  if (!path) return;
  lastProjectFile_ = *path;
  if (auto refusal = forms_.diagramEngine->ExportProjectTo(*path, PictureForExport()))
    ShowNotice(*forms_.ui, *refusal);
}

}  // namespace velkarn
