#pragma once

#include <functional>
#include <string>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/view_labels.h"

namespace platform {
class Ui;
}

namespace velkarn {

struct FunctionDocument;
class MainWindow;

// The main window's view of a realization: the labels with the function and the
// structure above the diagram, the diagram itself (drawn by the diagram engine and
// painted from its recording), and the zoom. All positions are in the coordinates of
// the scrolled content, so the labels move with the diagram.
class DiagramViewLogic : public ViewLabels {
 public:
  // `structure` tells the confirmed design page and "use gates" (the design dialog's).
  DiagramViewLogic(platform::Ui& ui, const FunctionDocument& document, MainWindow& mainWindow,
                   DiagramEngine& diagramEngine,
                   std::function<diagram::DiagramStructure()> structure,
                   diagram::FontMetrics* labelMetrics);

  // Where the diagram starts below the labels, and the size of the whole view picture.
  int DiagramTop = 0;
  int PictureWidth = 0;
  int PictureHeight = 0;

  void ShowFunctionLabels();
  // The labels and the diagram of the last realization.
  void RefreshDiagramView();
  // The function alone, before a realization or when there is none to show: after an
  // entry, an opened function file, a constant result or a refused realization.
  void ShowFunction();
  // Whether the view shows a diagram below the labels (after RefreshDiagramView).
  bool DiagramShown = false;
  void ZoomIn();
  void ZoomOut();

  // Told after every refresh, so that the view shows the new labels and picture.
  std::function<void()> OnRefreshed;

  // What the project export takes from this view.
  MainWindowPicture PictureForExport() const;

  // Export diagram and Export project: the save-picture dialog, then the file.
  void ExportDiagramPicture();
  void ExportProjectPicture();

 private:
  platform::Ui& ui_;
  const FunctionDocument& document_;
  MainWindow& mainWindow_;
  DiagramEngine& diagramEngine_;
  std::function<diagram::DiagramStructure()> structure_;
  diagram::FontMetrics* labelMetrics_;
  diagram::AverageFontMetrics fallback_;
  std::string lastProjectFile_;  // the project export's dialog keeps its file name
};

}  // namespace velkarn
