#pragma once

#include <string>

#include "platform/ports/translation.h"

namespace rovelin {

// A text of rovelin/core/texts.h as the window shows it, in the user's language.
inline std::string Shown(const char* text) { return platform::Translate("rovelin::texts", text); }

}  // namespace rovelin
