#pragma once

#include <iosfwd>
#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/design.h"
#include "velkarn/engine/notice.h"
#include "velkarn/files/function_file.h"

namespace velkarn::cli {

// A message on standard error as one line, after its caption: "Warning!: Cannot open
// the file!".
void PrintNotice(std::ostream& err, const engine::Notice& notice);
void PrintNotices(std::ostream& err, const engine::Notices& notices);
// The same, followed by what it is about: "Warning: Only digits are allowed! (--ones 1a)".
void PrintNotices(std::ostream& err, const engine::Notices& notices, const std::string& about);

// A file's error with where its reading stopped: "Error: Unsupported file type or data
// is corrupted! (line 4)".
void PrintFileError(std::ostream& err, const FileError& error);

// True when the name ends in ".vkp" (any case): a project file.
bool IsProjectFile(const std::string& path);

// True when the file may be written: `overwrite` is given or no file is there to be
// replaced (a device or a FIFO is written, not replaced); else false after the replace
// question on `err`.
bool MayReplace(const std::string& path, bool overwrite, std::ostream& err);

// Saves the function, or with a project name the function and the design, as Save As
// does: a read-only file is refused, an existing one is replaced only with `overwrite`
// (else the question goes to `err`), and the file is written atomically. 0, or 2 after
// the message.
int SaveFile(const std::string& path, bool overwrite, const FunctionDocument& function,
             const engine::Design& design, std::ostream& err);

// Writes a file's whole content as SaveFile does (the same refusals, atomically).
int SaveText(const std::string& path, bool overwrite, const std::string& content,
             std::ostream& err);

}  // namespace velkarn::cli
