#include "velkarn/files/file_lines.h"

#include <cctype>
#include <climits>
#include <istream>
#include <ostream>

namespace velkarn {

const std::string& FileLines::Required(int index) const {
  if (!Has(index)) throw MalformedLine{};
  return Lines[index];
}

FileLines ReadFileLines(std::istream& in) {
  FileLines file;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    file.Lines.push_back(std::move(line));
  }
  return file;
}

void WriteFileLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\r\n";
}

int ReadNumberLine(const std::string& line) {
  std::size_t i = 0, end = line.size();
  while (i < end && line[i] == ' ') ++i;
  while (end > i && line[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  if (i == end) throw MalformedLine{};
  long long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) throw MalformedLine{};
    value = value * 10 + (line[i] - '0');
    if (value > INT_MAX) throw MalformedLine{};
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace velkarn
