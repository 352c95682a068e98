#pragma once

#include <string>

#include "platform/ports/canvas.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/heading.h"

namespace velkarn {

// One text label above the diagram in the main window's view, at (Left, Top) of the
// scrolled content.
struct ViewLabel {
  std::string Caption;
  int Left = 24;
  int Top = 0;
  int Height = 0;
  bool Bold = false;
};

// The labels with the function and the structure above the diagram, stacked from the
// top of the view. The project picture places its heading by them as well.
struct ViewLabels {
  static constexpr const char* kStructureCaption = diagram::kStructureCaption;

  ViewLabel FunctionCaption{"", 24, 16};
  ViewLabel FunctionLabel{"", 24, 32, 0, true};
  // Below the function, a line on its cover (what an exact minimization proved of it);
  // without one, empty and of no height.
  ViewLabel ExactCoverLabel;
  ViewLabel StructureCaption{kStructureCaption};
  ViewLabel StructureLabel{"", 24, 0, 0, true};
  ViewLabel AdditionalLabel;

  // The function text with " + " and a line break after the first "+" past every
  // further 50 characters.
  static std::string FunctionDisplayText(const std::string& functionText);
  // The font of the labels (the main window's), bold for the function and structure.
  static platform::Font LabelFont(bool bold);

  // Fills the captions (`minimized` picks "Function after minimization:") and stacks
  // the labels by their heights in `metrics`.
  void LayOut(const std::string& functionText, bool minimized, const std::string& structureName,
              const std::string& additionalText, diagram::FontMetrics& metrics,
              const std::string& coverNote = {});
  // Where the diagram starts below the labels.
  int DiagramTopBelow() const { return AdditionalLabel.Top + 20; }
};

}  // namespace velkarn
