#include "velkarn/diagram/ui/main_window_diagram.h"

#include <QAction>
#include <QScrollArea>

#include "velkarn/diagram/form5d.h"
#include "velkarn/diagram/ui/diagram_view.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/ui/main_window.h"

namespace velkarn::diagram::ui {

MainWindowDiagram::MainWindowDiagram(Forms& forms, velkarn::ui::MainWindowView& window)
    : forms_(forms) {
  TForm5& engine = *forms_.Form5;
  engine.SetFontMetrics(&metrics_);
  engine.SetPictureBackend(&backend_);
  logic_ = std::make_unique<DiagramViewLogic>(
      forms_,
      [this] {
        const Design& design = forms_.Form2->ChosenDesign;
        return DiagramStructure{design.Structure, design.UseGates};
      },
      &metrics_);
  forms_.Form1->DiagramView = logic_.get();

  view_ = new DiagramView(*logic_, engine);
  window.ScrollBox()->setWidgetResizable(false);
  window.ScrollBox()->setWidget(view_);
  logic_->OnRefreshed = [this] { view_->Sync(); };

  QObject::connect(window.Action("ButtonZoomIn"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomInClick(); }); });
  QObject::connect(window.Action("ButtonZoomOut"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomOutClick(); }); });
  QObject::connect(window.Action("ExportDiagram"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { forms_.Form5->ExportToGfxClick(); }); });
  QObject::connect(window.Action("ExportProject"), &QAction::triggered, view_, [this, &window] {
    window.Run([this] { forms_.Form5->ExportProjectClick(logic_->PictureForExport()); });
  });
}

MainWindowDiagram::~MainWindowDiagram() {
  if (forms_.Form1 && forms_.Form1->DiagramView == logic_.get())
    forms_.Form1->DiagramView = nullptr;
  if (forms_.Form5) forms_.Form5->SetPictureBackend(nullptr);
  if (forms_.Form5) forms_.Form5->SetFontMetrics(nullptr);
}

}  // namespace velkarn::diagram::ui
