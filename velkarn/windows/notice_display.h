#pragma once

#include "platform/ports/ui.h"
#include "velkarn/engine/notice.h"

namespace velkarn {

// Shows the engine's notices in order: a plain message, or a message box with an OK button.
void ShowNotice(platform::Ui& ui, const Notice& notice);
void ShowNotices(platform::Ui& ui, const Notices& notices);

}  // namespace velkarn
