#pragma once

#include <string>

namespace platform::console {

// A message as one line of standard error: line breaks "\r\n", "\n\r" and "\n" become a
// blank and trailing blanks are dropped.
std::string OneLine(const std::string& text);

}  // namespace platform::console
