#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::files {

// The lines of a text file whose lines end with CR LF or LF; nothing when it cannot
// be read. A last line without an ending counts; a file of n ended lines has n lines.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

bool FileExists(const std::string& path);
// True when the file exists and nobody may write to it.
bool IsReadOnly(const std::string& path);

// "C:/a/b.vkf" or "/a/b.vkf" gives "b.vkf".
std::string FileNameOf(const std::string& path);

}  // namespace platform::files
