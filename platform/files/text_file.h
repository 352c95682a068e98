#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::files {

// The lines of a text file whose lines end with CR LF or LF; nothing when it cannot
// be read. A last line without an ending counts; a file of n ended lines has n lines.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// How a save ended: true when the file was written, else false with the system's
// reason ("Permission denied"), which callers show after their own message.
struct SaveResult {
  std::string failure;  // empty when the file was saved

  explicit operator bool() const { return failure.empty(); }
};

// Writes the lines, each ended with CR LF, to a temporary file beside the target and
// renames it over the target, so a failed save never destroys the file that was there
// and leaves nothing behind. A symbolic link stays a link: the save goes to the file it
// points to, as editors do.
SaveResult WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);
SaveResult WriteTextAtomically(const std::string& path, const std::string& text);

bool FileExists(const std::string& path);
// True when the file exists and nobody may write to it.
bool IsReadOnly(const std::string& path);

// "C:/a/b.vkf" or "/a/b.vkf" gives "b.vkf".
std::string FileNameOf(const std::string& path);

}  // namespace platform::files
