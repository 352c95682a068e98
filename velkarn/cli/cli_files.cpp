/*
 * Helpers for the command-line programs. They print engine notices and file errors on standard
 * error, one line each. They also save functions, projects or plain text with the refusals of Save
 * As. SaveFile and SaveText check the target first (read-only, then existing without overwrite)
 * and write only after that, so a refused target is never touched.
 */
#include "velkarn/cli/cli_files.h"

#include <cctype>
#include <ostream>
#include <sstream>

#include "platform/console/one_line.h"
#include "platform/files/file_writer.h"
#include "platform/files/text_file.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/files/function_file.h"
#include "velkarn/files/project_file.h"

namespace velkarn::cli {

void PrintNotice(std::ostream& err, const engine::Notice& notice) {
  PrintNotices(err, {notice}, "");
}

void PrintNotices(std::ostream& err, const engine::Notices& notices) {
  PrintNotices(err, notices, "");
}

void PrintNotices(std::ostream& err, const engine::Notices& notices, const std::string& about) {
  for (const engine::Notice& notice : notices) {
    // A plain notice gets no caption prefix; the text is put on one line, and `about`, when not
    // empty, follows in parentheses.
    err << (notice.IsPlain() ? "" : notice.Caption + ": ")
        << platform::console::OneLine(notice.Text) << (about.empty() ? "" : " (" + about + ")")
        << '\n';
  }
}

void PrintFileError(std::ostream& err, const FileError& error) {
  // The error's Where becomes the parenthesised part after the message.
  PrintNotices(err, {error.Message}, error.Where);
}

bool IsProjectFile(const std::string& path) {
  // Names shorter than four characters get an empty extension and are never project files; "A.VKP"
  // lowercases to ".vkp" and is one.
  std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".vkp";
}

bool MayReplace(const std::string& path, bool overwrite, std::ostream& err) {
  // With overwrite, or when saving would not replace a file, writing goes ahead with no message.
  if (overwrite || !platform::files::SaveReplacesAFile(path)) return true;
  PrintNotice(err, {"File \"" + path + "\" already exists. \n\rDo you want to replace it?",
                    "Warning", engine::NoticeIcon::Warning});
  return false;
}

namespace {

// Save As's refusals before anything is written: a read-only file, an existing one
// without `overwrite`. 0, or 2 after the message.
int CheckTarget(const std::string& path, bool overwrite, std::ostream& err) {
  // The read-only check comes first, so a read-only file is refused even with overwrite.
  if (platform::files::IsReadOnly(path)) {
    PrintNotice(err, {"File cannot be saved. \n\rFile is read-only!", "Warning",
                      engine::NoticeIcon::Error});
    return kRefused;
  }
  return MayReplace(path, overwrite, err) ? 0 : kRefused;
}

int Write(const std::string& path, const std::string& content, std::ostream& err) {
  if (const platform::files::SaveResult saved = platform::files::SaveToFile(path, content);
      !saved) {
    // The save failure is turned into a notice before the refusal status is returned.
    PrintNotice(err, SaveFailedNotice(saved.failure));
    return kRefused;
  }
  return 0;
}

}  // namespace

int SaveText(const std::string& path, bool overwrite, const std::string& content,
             std::ostream& err) {
  if (const int status = CheckTarget(path, overwrite, err); status != 0) return status;
  return Write(path, content, err);
}

int SaveFile(const std::string& path, bool overwrite, const FunctionDocument& function,
             const engine::Design& design, std::ostream& err) {
  if (const int status = CheckTarget(path, overwrite, err); status != 0) return status;
  // The whole file is built in memory first, so an error while writing the format leaves the
  // target untouched.
  std::ostringstream content;
  const FunctionData data = FunctionData::Of(function);
  // The extension alone picks the format: a .vkp name stores the design with the function, any
  // other name stores only the function.
  const std::optional<FileError> error = IsProjectFile(path)
                                             ? WriteProjectFile(content, data, design)
                                             : WriteFunctionFile(content, data);
  if (error) {
    PrintFileError(err, *error);
    return kRefused;
  }
  return Write(path, content.str(), err);
}

}  // namespace velkarn::cli
