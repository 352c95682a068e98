#pragma once

#include "platform/ports/ui.h"
#include "velkarn/engine/notice.h"

namespace velkarn {

// The notice's text as the windows show it: translated, and filled with its values.
std::string ShownText(const engine::Notice& notice);

// Shows the engine's notices in order: a plain message, or a message box with an OK button.
void ShowNotice(platform::Ui& ui, const engine::Notice& notice);
void ShowNotices(platform::Ui& ui, const engine::Notices& notices);

}  // namespace velkarn
