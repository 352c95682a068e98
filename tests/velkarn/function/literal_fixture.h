#pragma once

#include <string>
#include <vector>

#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::testing {

// The windows the literal entry talks to, over a scripted Ui and a clock that
// moves only when told.
struct LiteralWindows : ProgramFixture {
  LiteralWindows();

  // The plain messages shown, in order.
  std::vector<std::string> Messages() const;
  std::vector<std::string> Names() const;
};

}  // namespace velkarn::testing
