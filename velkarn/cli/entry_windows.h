#pragma once

#include <ostream>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/shell/forms.h"

namespace velkarn::cli {

// The windows that entering and minimizing a function needs, without a display:
// messages go to `err`.
struct EntryWindows {
  explicit EntryWindows(std::ostream& err) : ui(err) {}

  platform::console::ConsoleUi ui;
  platform::SystemClock clock;
  Forms forms{&ui, &clock};
  TForm3 form3{forms};
  TForm4 form4{forms};
  TForm7 form7{forms};
};

}  // namespace velkarn::cli
