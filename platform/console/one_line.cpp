/*
 * Flattens a message into one line, turning each line break into a blank and trimming trailing
 * blanks.
 */
#include "platform/console/one_line.h"

namespace platform::console {

std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // "\r\n" and "\n\r" give one blank; "\n\n" gives two.
      if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
        ++i;
      line += ' ';
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace platform::console
