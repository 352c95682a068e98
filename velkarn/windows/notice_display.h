#pragma once

#include <string>
#include <vector>

#include "platform/ports/ui.h"
#include "velkarn/engine/notice.h"

namespace velkarn {

// Shows the engine's notices in order: a plain message, or a message box with an OK button.
void ShowNotice(platform::Ui& ui, const Notice& notice);
void ShowNotices(platform::Ui& ui, const Notices& notices);

// The notice with its text in the window's language: `textTemplate` is the marked text that
// the engine filled, "%1", "%2" ... standing for `values` in order.
Notice Translated(Notice notice, const char* textTemplate, const std::vector<std::string>& values);

}  // namespace velkarn
