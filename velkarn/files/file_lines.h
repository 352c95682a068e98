#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velkarn {

// The lines of a file as the readers parse them, with the line after the last one read.
struct FileLines {
  std::vector<std::string> Lines;
  int Next = 0;

  // A line that the data must have: throws MalformedLine past the end.
  const std::string& Required(int index) const;
  bool Has(int index) const { return index >= 0 && index < static_cast<int>(Lines.size()); }
};

// A line the data must have is missing or is not what its place calls for (a count
// that is not a number, a term the program cannot hold, an unknown gate line).
struct MalformedLine {};

// Reads every line of the stream; a line ends with LF, CR LF, or the end of the stream.
FileLines ReadFileLines(std::istream& in);

// Writes each line ended with CR LF.
void WriteFileLines(std::ostream& out, const std::vector<std::string>& lines);

// A decimal integer line: optional sign and digits, blanks around allowed; throws
// MalformedLine otherwise.
int ReadNumberLine(const std::string& line);

}  // namespace velkarn
