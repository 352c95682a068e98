/*
 * Reads text files into lines and answers simple questions about paths through stat.
 */
#include "platform/files/text_file.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace platform::files {

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  // Binary mode keeps each CR, so the loop can strip it only where it comes before a LF.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  std::vector<std::string> lines;
  std::string text = content.str();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    // Jumping past the LF ends the loop at a final LF, so "a\nb\n" gives two lines, not three.
    start = end + 1;
  }
  return lines;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

bool IsReadOnly(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  // Only the write bits of the mode are checked, not who the caller is: 0444 gives true.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform::files
