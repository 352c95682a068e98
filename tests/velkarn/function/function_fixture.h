#pragma once

#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/forms.h"

namespace velkarn::testing {

// The windows the function entry and the minimization talk to, over a scripted
// Ui and a clock that moves only when told.
struct FunctionWindows {
  FunctionWindows();

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  Forms forms;
  TForm1 form1{forms};
  TForm3 form3{forms};
  TForm7 form7{forms};
  SFunctionDef& function = form3.FunctionDef;

  // Fills the three groups with these terms (as given) and minimizes canonically.
  std::string MinimizeCanonical(const std::vector<int>& ones, const std::vector<int>& zeros = {},
                                const std::vector<int>& dontCares = {});
  std::vector<std::string> MessageTexts() const;
};

TextList Lines(const std::vector<int>& values);
std::vector<int> Range(int from, int to);  // from .. to - 1

}  // namespace velkarn::testing
