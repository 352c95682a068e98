#pragma once

#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/forms.h"

namespace velkarn::testing {

// The windows the literal entry talks to, over a scripted Ui and a clock that
// moves only when told.
struct LiteralWindows {
  LiteralWindows();

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  Forms forms;
  TForm1 form1{forms};
  TForm2 form2{forms};
  TForm3 form3{forms};
  TForm4 form4{forms};
  TForm7 form7{forms};
  SFunctionDef& function = form3.FunctionDef;

  // The plain messages shown, in order.
  std::vector<std::string> Messages() const;
  std::vector<std::string> Names() const;
};

}  // namespace velkarn::testing
