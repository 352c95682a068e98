#pragma once

#include <memory>

#include "velkarn/diagram/ui/qt_font_metrics.h"
#include "velkarn/diagram/ui/qt_picture_backend.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn::ui {
class MainWindowView;
}

namespace velkarn::diagram::ui {

class DiagramView;

// Puts the diagram into the main window: the view logic that the realization runs
// refresh (MainWindow::DiagramView), its widget in the scroll box, the bundled font's
// metrics and the Qt picture writers in the diagram engine, the zoom buttons and the
// two export commands.
class MainWindowDiagram {
 public:
  MainWindowDiagram(ProgramParts& parts, velkarn::ui::MainWindowView& window);
  ~MainWindowDiagram();

  DiagramViewLogic& Logic() { return *logic_; }
  DiagramView& View() { return *view_; }

 private:
  ProgramParts& parts_;
  QtFontMetrics metrics_;
  QtPictureBackend backend_;
  std::unique_ptr<DiagramViewLogic> logic_;
  DiagramView* view_ = nullptr;  // owned by the scroll box
};

}  // namespace velkarn::diagram::ui
