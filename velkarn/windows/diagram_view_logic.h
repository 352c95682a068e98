#pragma once

#include <functional>
#include <string>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/windows/forms.h"

namespace velkarn {

// One text label of the main window's diagram view, at (Left, Top) of the view.
struct ViewLabel {
  std::string Caption;
  int Left = 24;
  int Top = 0;
  int Height = 0;
  bool Bold = false;
};

// The main window's view of a realization: the labels with the function and the
// structure above the diagram, the diagram itself (drawn by the diagram engine and
// painted from its recording), and the zoom. All positions are in the coordinates of
// the scrolled content, so the labels move with the diagram.
class DiagramViewLogic {
 public:
  // `structure` tells the confirmed design page and "use gates" (the design dialog's).
  DiagramViewLogic(Forms& forms, std::function<diagram::DiagramStructure()> structure,
                   diagram::FontMetrics* labelMetrics);

  ViewLabel Label1Real{"", 24, 16};
  ViewLabel Label1Fun{"", 24, 32, 0, true};
  // Below the function, what an exact minimization proved of it; empty and of no
  // height otherwise.
  ViewLabel Label1Exact;
  ViewLabel Label1{"Realized in the structure:"};
  ViewLabel Label2Design{"", 24, 0, 0, true};
  ViewLabel Label3Additional;

  // Where the diagram starts below the labels, and the size of the whole view picture.
  int DiagramTop = 0;
  int PictureWidth = 0;
  int PictureHeight = 0;

  // The function text with " + " and a line break after the first "+" past every
  // further 50 characters.
  static std::string FunctionDisplayText(const std::string& functionText);

  void ShowFunctionLabels();
  void RefreshDiagramView();
  void ZoomIn();
  void ZoomOut();

  // Told after every refresh, so that the view shows the new labels and picture.
  std::function<void()> OnRefreshed;

  // What the project export takes from this view.
  MainWindowPicture PictureForExport() const;

  // Export diagram and Export project: the save-picture dialog, then the file.
  void ExportDiagramPicture();
  void ExportProjectPicture();

  // The font of the labels (the main window's), bold for the function and structure.
  static platform::Font LabelFont(bool bold);

 private:
  int LabelHeight(const ViewLabel& label) const;

  Forms& forms_;
  std::function<diagram::DiagramStructure()> structure_;
  diagram::FontMetrics* labelMetrics_;
  diagram::AverageFontMetrics fallback_;
  std::string lastProjectFile_;  // the project export's dialog keeps its file name
};

}  // namespace velkarn
