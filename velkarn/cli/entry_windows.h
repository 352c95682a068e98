#pragma once

#include <ostream>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "velkarn/windows/forms.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::cli {

// The windows that entering and minimizing a function needs, without a display:
// messages go to `err`.
struct EntryWindows {
  explicit EntryWindows(std::ostream& err) : ui(err) { forms.progressDialog = &form7; }

  platform::console::ConsoleUi ui;
  platform::SystemClock clock;
  Forms forms{&ui, &clock};
  InputDialog form3{forms};
  ProgressDialog form7;
};

}  // namespace velkarn::cli
