/*
 * Wires the diagram into the main window. The constructor lends the diagram engine this object's
 * font metrics and picture backend and builds the view logic over the program parts, with a
 * callback that reads the structure from the design dialog. It then publishes that logic as
 * MainWindow::DiagramView and puts a DiagramView widget into the scroll box. Each zoom and export
 * action runs its logic call through the window's Run. The destructor takes back what the
 * constructor lent, so neither the engine nor the main window keeps pointers into this object.
 */
#include "velkarn/diagram/ui/main_window_diagram.h"

#include <QAction>
#include <QScrollArea>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/ui/diagram_view.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"

namespace velkarn::diagram::ui {

MainWindowDiagram::MainWindowDiagram(ProgramParts& parts, velkarn::ui::MainWindowView& window)
    : parts_(parts) {
  DiagramEngine& engine = parts_.diagramEngine;
  engine.SetFontMetrics(&metrics_);
  engine.SetPictureBackend(&backend_);
  // The structure callback reads ChosenDesign on every call, so a later choice in the design
  // dialog is seen without rebuilding the logic.
  logic_ = std::make_unique<DiagramViewLogic>(
      parts_.ui, parts_.document, parts_.mainWindow, engine,
      [this] {
        const Design& design = parts_.designDialog.ChosenDesign;
        return DiagramStructure{design.Structure, design.UseGates};
      },
      &metrics_);
  parts_.mainWindow.DiagramView = logic_.get();

  view_ = new DiagramView(*logic_, engine);
  // The scroll box does not stretch the widget to its viewport, so a diagram larger than the
  // window can be scrolled.
  window.ScrollBox()->setWidgetResizable(false);
  window.ScrollBox()->setWidget(view_);
  // Set only once view_ exists, because each refresh of the logic dereferences it to sync the
  // widget.
  logic_->OnRefreshed = [this] { view_->Sync(); };

  QObject::connect(window.Action("ButtonZoomIn"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomIn(); }); });
  QObject::connect(window.Action("ButtonZoomOut"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomOut(); }); });
  QObject::connect(window.Action("ExportDiagram"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ExportDiagramPicture(); }); });
  QObject::connect(window.Action("ExportProject"), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ExportProjectPicture(); }); });
}

MainWindowDiagram::~MainWindowDiagram() {
  // The pointer is cleared only while it still points at this logic, so a view installed since
  // then stays in place.
  if (parts_.mainWindow.DiagramView == logic_.get()) parts_.mainWindow.DiagramView = nullptr;
  parts_.diagramEngine.SetPictureBackend(nullptr);
  parts_.diagramEngine.SetFontMetrics(nullptr);
}

}  // namespace velkarn::diagram::ui
