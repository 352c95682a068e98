/*
 * Fills the label captions and stacks the labels from the top. Each label's height comes from the
 * font metrics and its number of lines, and each Top follows from the label above it.
 * FunctionCaption and FunctionLabel keep their fixed Tops of 16 and 32.
 */
#include "velkarn/diagram/view_labels.h"

#include <algorithm>

namespace velkarn {

platform::Font ViewLabels::LabelFont(bool bold) {
  return {"MS Sans Serif", 8, bold ? platform::FontBold : platform::FontRegular};
}

// c counts characters. Up to 50, each '+' gets spaces around it; past 50, a '+' ends the line and
// c drops by 50. For example, a '+' met at c = 61 breaks the line and leaves c at 12, so the next
// 39 characters print pluses padded again.
std::string ViewLabels::FunctionDisplayText(const std::string& functionText) {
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

void ViewLabels::LayOut(const std::string& functionText, bool minimized,
                        const std::string& structureName, const std::string& additionalText,
                        diagram::FontMetrics& metrics, const std::string& coverNote) {
  FunctionLabel.Caption = FunctionDisplayText(functionText);
  FunctionCaption.Caption = diagram::HeadingText(minimized ? diagram::kMinimizedFunctionCaption
                                                           : diagram::kFunctionCaption);
  AdditionalLabel.Caption = additionalText;
  StructureLabel.Caption = diagram::StructureNameText(structureName);
  ExactCoverLabel.Caption = coverNote;
  for (ViewLabel* label : {&FunctionCaption, &FunctionLabel, &ExactCoverLabel, &StructureCaption,
                           &StructureLabel, &AdditionalLabel}) {
    // One line more than the line breaks, so the breaks from FunctionDisplayText make the function
    // label taller.
    const int lines =
        1 + static_cast<int>(std::count(label->Caption.begin(), label->Caption.end(), '\n'));
    label->Height = metrics.TextHeight(LabelFont(label->Bold), lines);
  }
  // An absent cover note takes no room, so the structure caption then sits 10 below the function
  // label.
  if (coverNote.empty()) ExactCoverLabel.Height = 0;
  // The Tops are chained, so each must be computed after the one above it, with gaps of 10 before
  // the structure caption and 5 before the additional text.
  ExactCoverLabel.Top = FunctionLabel.Top + FunctionLabel.Height;
  StructureCaption.Top = ExactCoverLabel.Top + ExactCoverLabel.Height + 10;
  StructureLabel.Top = StructureCaption.Top + StructureCaption.Height;
  AdditionalLabel.Top = StructureLabel.Top + StructureLabel.Height + 5;
}

}  // namespace velkarn
