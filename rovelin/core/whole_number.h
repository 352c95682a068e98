#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rovelin {

// A text read as a whole number the way the value fields and data files read it:
// optional leading blanks, an optional sign and decimal digits within 32 bits; nothing
// otherwise.
std::optional<std::int32_t> ParseWholeNumber(const std::string& text);
// The same with 0 for a text that is no whole number, as the value fields count it.
std::int32_t ReadWholeNumber(const std::string& text);

}  // namespace rovelin
