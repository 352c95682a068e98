#pragma once

#include <memory>

#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn::ui {

class DiagramView;
class MainWindowView;
class SimulationBar;

// Puts the diagram into the main window: the view logic that the realization runs
// refresh (MainWindow::DiagramView), its widget in the scroll box, the bundled font's
// metrics and the Qt picture writers in the diagram engine, the zoom buttons and the
// two export commands.
class MainWindowDiagram {
 public:
  MainWindowDiagram(ProgramParts& parts, MainWindowView& window);
  ~MainWindowDiagram();

  DiagramViewLogic& Logic() { return *logic_; }
  DiagramView& View() { return *view_; }
  SimulationBar& Bar() { return *bar_; }
  // The picture writers; the program gives them the print setup's paper.
  diagram::qt::QtPictureBackend& Backend() { return backend_; }

 private:
  ProgramParts& parts_;
  diagram::qt::QtFontMetrics metrics_;
  diagram::qt::QtPictureBackend backend_;
  std::unique_ptr<DiagramViewLogic> logic_;
  DiagramView* view_ = nullptr;   // owned by the scroll box
  SimulationBar* bar_ = nullptr;  // owned by the diagram panel
};

}  // namespace velkarn::ui
