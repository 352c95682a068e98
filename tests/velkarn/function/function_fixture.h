#pragma once

#include <string>
#include <vector>

#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::testing {

// The windows the function entry and the minimization talk to, over a scripted
// Ui and a clock that moves only when told.
struct FunctionWindows : ProgramFixture {
  FunctionWindows();

  // Fills the three groups with these terms (as given) and minimizes canonically.
  std::string MinimizeCanonical(const std::vector<int>& ones, const std::vector<int>& zeros = {},
                                const std::vector<int>& dontCares = {});
  std::vector<std::string> MessageTexts() const;
};

TextList Lines(const std::vector<int>& values);
std::vector<int> Range(int from, int to);  // from .. to - 1

}  // namespace velkarn::testing
