/*
 * Splits a stream into lines for the file readers and parses their number lines. ReadFileLines
 * reads 16 KB chunks and joins the pieces of a line across chunks. It stops early once the first
 * line cannot be the magic line, or once the byte count passes the limit. Required and NumberAt
 * turn a missing or non-numeric line into MalformedLine with that line's index, which LineDetail
 * words for the user.
 */
#include "velkarn/files/file_lines.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <istream>
#include <ostream>

namespace velkarn {

const std::string& FileLines::Required(int index) const {
  if (!Has(index)) throw MalformedLine{index};
  return Lines[index];
}

int FileLines::NumberAt(int index) const {
  try {
    // ReadNumberLine throws MalformedLine without an index; it is thrown again with this line's
    // index so the message can name the line.
    return ReadNumberLine(Required(index));
  } catch (const MalformedLine&) {
    throw MalformedLine{index};
  }
}

std::string LineDetail(const FileLines& file, int index) {
  if (index < 0) return "";
  if (file.Has(index)) return "line " + std::to_string(index + 1);
  return "the file ends after line " + std::to_string(file.Lines.size());
}

FileLines ReadFileLines(std::istream& in, std::string_view magic, std::size_t maxBytes) {
  FileLines file;
  // Room for a byte-order mark and a CR after the magic line.
  const std::size_t firstLineRoom = magic.size() + 4;
  std::string line;
  std::size_t total = 0;
  char chunk[1 << 14];
  auto endLine = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    file.Lines.push_back(std::move(line));
    line.clear();
  };
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    const std::size_t count = static_cast<std::size_t>(in.gcount());
    total += count;
    if (total > maxBytes) {
      file.TooLarge = true;
      return file;
    }
    for (const char *next = chunk, *end = chunk + count; next < end;) {
      const char* stop = std::find(next, end, '\n');
      line.append(next, stop);
      if (file.Lines.empty() && line.size() > firstLineRoom) {
        endLine();  // too long to be the magic line
        return file;
      }
      if (stop == end) break;
      next = stop + 1;
      endLine();
      // Once the first line is complete and differs from magic, reading ends and leaves only that
      // line for the caller to compare.
      if (file.Lines.size() == 1 && file.Lines[0] != magic) return file;
    }
  }
  // A last line without LF still counts. An empty remainder after a final LF adds no line.
  if (!line.empty()) endLine();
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
    // Checked after each digit, so the value stays far inside long long, and "-2147483648" is
    // refused as well.
    if (value > INT_MAX) throw MalformedLine{};
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace velkarn
