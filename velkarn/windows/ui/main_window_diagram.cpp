/*
 * Connects the diagram engine, its view logic and the main window's widgets. The constructor gives
 * the engine this object's font metrics and picture backend. It then builds DiagramViewLogic and
 * stores it in MainWindow::DiagramView. It puts a DiagramView into the scroll box and a
 * SimulationBar into the diagram panel. Finally it wires the simulate, zoom and export actions to
 * the logic through MainWindowView::Run. After each refresh, OnRefreshed syncs the view and the
 * bar and mirrors the simulation state onto the simulate action. The destructor takes the pointers
 * back out of the engine and the main window.
 */
#include "velkarn/windows/ui/main_window_diagram.h"

#include <QAction>
#include <QScrollArea>
#include <QVBoxLayout>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/diagram_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/simulation_bar.h"

namespace velkarn::ui {

MainWindowDiagram::MainWindowDiagram(ProgramParts& parts, MainWindowView& window) : parts_(parts) {
  DiagramEngine& engine = parts_.diagramEngine;
  // The engine keeps pointers to these members, so the destructor must clear them before the
  // members are destroyed.
  engine.SetFontMetrics(&metrics_);
  engine.SetPictureBackend(&backend_);
  logic_ = std::make_unique<DiagramViewLogic>(
      parts_.ui, parts_.document, parts_.mainWindow, engine,
      [this] {
        const engine::Design& design = parts_.designDialog.ChosenDesign;
        // The logic reads the chosen structure and the gate flag through this function each time
        // it needs them, not once.
        return diagram::DiagramStructure{design.Structure, design.UseGates};
      },
      &metrics_);
  parts_.mainWindow.DiagramView = logic_.get();

  view_ = new DiagramView(*logic_, engine);
  // The view keeps the fixed size its Sync sets, and the scroll area scrolls it instead of
  // stretching it.
  window.ScrollBox()->setWidgetResizable(false);
  window.ScrollBox()->setWidget(view_);
  QAction* simulate = window.Action(MainControl::ButtonSimulate);
  // The bar's change callback repaints the view and keeps the simulate action's check mark equal
  // to Simulation.Active.
  bar_ = new SimulationBar(logic_->Simulation, [this, simulate] {
    view_->update();
    simulate->setChecked(logic_->Simulation.Active);
  });
  // Between the zoom strip and the scroll box.
  static_cast<QVBoxLayout*>(window.DiagramPanel()->layout())->insertWidget(1, bar_);
  bar_->Sync();
  logic_->OnRefreshed = [this, simulate] {
    view_->Sync();
    bar_->Sync();
    simulate->setChecked(logic_->Simulation.Active);
  };
  // triggered passes the action's new check state, which becomes the logic's simulating state.
  QObject::connect(simulate, &QAction::triggered, view_, [this, &window](bool on) {
    window.Run([this, on] { logic_->SetSimulating(on); });
  });

  QObject::connect(window.Action(MainControl::ButtonZoomIn), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomIn(); }); });
  QObject::connect(window.Action(MainControl::ButtonZoomOut), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ZoomOut(); }); });
  QObject::connect(window.Action(MainControl::ExportDiagram), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ExportDiagramPicture(); }); });
  QObject::connect(window.Action(MainControl::ExportProject), &QAction::triggered, view_,
                   [this, &window] { window.Run([this] { logic_->ExportProjectPicture(); }); });
}

MainWindowDiagram::~MainWindowDiagram() {
  // Clears the pointer only if it still points at this logic.
  if (parts_.mainWindow.DiagramView == logic_.get()) parts_.mainWindow.DiagramView = nullptr;
  parts_.diagramEngine.SetPictureBackend(nullptr);
  parts_.diagramEngine.SetFontMetrics(nullptr);
}

}  // namespace velkarn::ui
