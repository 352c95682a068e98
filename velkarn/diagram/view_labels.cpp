#include "velkarn/diagram/view_labels.h"

#include <algorithm>

namespace velkarn {

platform::Font ViewLabels::LabelFont(bool bold) {
  return {"MS Sans Serif", 8, bold ? platform::FontBold : platform::FontRegular};
}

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
  Label1Fun.Caption = FunctionDisplayText(functionText);
  Label1Real.Caption = minimized ? "Function after minimization:" : "Function:";
  Label3Additional.Caption = additionalText;
  Label2Design.Caption = structureName;
  Label1Exact.Caption = coverNote;
  for (ViewLabel* label :
       {&Label1Real, &Label1Fun, &Label1Exact, &Label1, &Label2Design, &Label3Additional}) {
    const int lines =
        1 + static_cast<int>(std::count(label->Caption.begin(), label->Caption.end(), '\n'));
    label->Height = lines * metrics.LineHeight(LabelFont(label->Bold));
  }
  if (coverNote.empty()) Label1Exact.Height = 0;
  Label1Exact.Top = Label1Fun.Top + Label1Fun.Height;
  Label1.Top = Label1Exact.Top + Label1Exact.Height + 10;
  Label2Design.Top = Label1.Top + Label1.Height;
  Label3Additional.Top = Label2Design.Top + Label2Design.Height + 5;
}

}  // namespace velkarn
