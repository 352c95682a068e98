#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velkarn {

// The lines of a file as the readers parse them, with the line after the last one read.
struct FileLines {
  std::vector<std::string> Lines;
  int Next = 0;
  bool TooLarge = false;  // the reading stopped at the size no file of ours reaches

  // A line that the data must have: throws MalformedLine past the end.
  const std::string& Required(int index) const;
  // A decimal integer line that the data must have (ReadNumberLine).
  int NumberAt(int index) const;
  bool Has(int index) const { return index >= 0 && index < static_cast<int>(Lines.size()); }
};

// A line the data must have is missing or is not what its place calls for (a count
// that is not a number, a term the program cannot hold, an unknown gate line).
struct MalformedLine {
  int index = -1;  // the line's index, when known
};

// Where a reading stopped, as the command line adds it to the message: "line 4", or
// "the file ends after line 9" for an index past the last line.
std::string LineDetail(const FileLines& file, int index);

// No function or project file comes near this size: 3 × 1024 terms and a function text
// of 1024 products take some 50 KB.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

// Reads the lines of the stream; a line ends with LF, CR LF, or the end of the stream.
// The reading stops, so that a huge or endless input ends at once, after a first line
// that is not `magic` (that line read only as far as it can be told apart), or past
// `maxBytes` (TooLarge set).
FileLines ReadFileLines(std::istream& in, std::string_view magic,
                        std::size_t maxBytes = kMaxFileBytes);

// Writes each line ended with CR LF.
void WriteFileLines(std::ostream& out, const std::vector<std::string>& lines);

// A decimal integer line: optional sign and digits, blanks around allowed; throws
// MalformedLine otherwise.
int ReadNumberLine(const std::string& line);

}  // namespace velkarn
