#pragma once

#include <cstdint>
#include <string>

namespace rovelin {

// A text read as a whole number the way the value fields and data files read it:
// optional leading blanks, an optional sign and decimal digits within 32 bits; 0 otherwise.
std::int32_t ReadWholeNumber(const std::string& text);

}  // namespace rovelin
