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

platform::Font DiagramViewLogic::LabelFont(bool bold) {
  return {"MS Sans Serif", 8, bold ? platform::FontBold : platform::FontRegular};
}

std::string DiagramViewLogic::FunctionDisplayText(const std::string& functionText) {
  std::string shown;
  int c = 1;
  for (char ch : functionText) {
    if (c <= 50) {
      shown += ch == '+' ? std::string(" + ") : std::string(1, ch);
    } else if (ch == '+') {
      shown += "+\n\r";
      c -= 50;
    } else {
      shown += ch;
    }
    ++c;
  }
  return shown;
}

int DiagramViewLogic::LabelHeight(const ViewLabel& label) const {
  const int lines =
      1 + static_cast<int>(std::count(label.Caption.begin(), label.Caption.end(), '\n'));
  return lines * labelMetrics_->LineHeight(LabelFont(label.Bold));
}

void DiagramViewLogic::ShowFunctionLabels() {
  const FunctionDocument* function = forms_.document;
  Label1Fun.Caption = FunctionDisplayText(function ? function->FunctionText : std::string());
  Label1Real.Caption =
      (!function || function->CheckBoxEnableMin) ? "Function after minimization:" : "Function:";
  Label3Additional.Caption = forms_.mainWindow ? forms_.mainWindow->AdditionalText : std::string();
  Label2Design.Caption = forms_.mainWindow ? forms_.mainWindow->StructureName : std::string();
  const MainWindow* main = forms_.mainWindow;
  const bool exact =
      main && main->ExactCover && function && main->ExactCover->text == function->FunctionText;
  Label1Exact.Caption = exact ? DescribeExactCover(*main->ExactCover) : std::string();
  for (ViewLabel* label : {&Label1Real, &Label1Fun, &Label1, &Label2Design, &Label3Additional}) {
    label->Height = LabelHeight(*label);
  }
  Label1Exact.Top = Label1Fun.Top + Label1Fun.Height;
  Label1Exact.Height = exact ? LabelHeight(Label1Exact) : 0;
  Label1.Top = Label1Exact.Top + Label1Exact.Height + 10;
  Label2Design.Top = Label1.Top + Label1.Height;
  Label3Additional.Top = Label2Design.Top + Label2Design.Height + 5;
}

void DiagramViewLogic::RefreshDiagramView() {
  ShowFunctionLabels();
  // The label tops are content coordinates already: no scroll position to add.
  DiagramTop = Label3Additional.Top + 20;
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
