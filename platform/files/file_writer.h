#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform::files {

// How a save ended: true when the file was written, else false with the system's
// reason ("Permission denied"), which callers show after their own message.
struct SaveResult {
  std::string failure;  // empty when the file was saved

  explicit operator bool() const { return failure.empty(); }
};

// Writes what `produce` puts into the stream to `path`, as every save and export of the
// programs does (QSaveFile's rules):
// - a regular file, or a name not taken yet, is replaced atomically: the content goes
//   to a temporary file created exclusively, under an unpredictable name, in the
//   target's folder, is flushed to the disk and renamed over the target, which keeps its
//   permissions; a failure leaves the target as it was and nothing behind. A file that
//   exists and may not be written is refused.
// - a symbolic link is followed and the file at its end replaced; the link stays.
// - a character device or a FIFO (/dev/null, /dev/stdout, a pipe) is written in place,
//   and so is a file reached through a descriptor link (/dev/stdout redirected to a
//   file); a folder, a block device or a socket is refused.
// `produce` returns false when it cannot make the content; the save then fails too.
SaveResult SaveToFile(const std::string& path,
                      const std::function<bool(std::ostream& out)>& produce);
SaveResult SaveToFile(const std::string& path, std::string_view content);

// True when a save to `path` would replace a file that exists: a regular file, named
// directly or through symbolic links; not a device, a FIFO or a descriptor's file,
// which a save writes into.
bool SaveReplacesAFile(const std::string& path);

}  // namespace platform::files
