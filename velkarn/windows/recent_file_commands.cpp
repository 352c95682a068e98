/*
 * Opens a file chosen by its path, as a project or as a function depending on its ending. A
 * recent-files entry whose file is gone is dropped from the list with a warning instead of being
 * opened.
 */
#include <cctype>
#include <string_view>

#include "platform/files/text_file.h"
#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

namespace {

// True only when the path ends in the project extension, compared without regard to case: "a.VKP"
// matches, and a path shorter than the extension never does.
bool IsProjectPath(const std::string& path) {
  constexpr std::string_view kProjectExtension = ".vkp";
  if (path.size() < kProjectExtension.size()) return false;
  std::string ending = path.substr(path.size() - kProjectExtension.size());
  for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending == kProjectExtension;
}

}  // namespace

void MainWindow::OpenFileByPath(const std::string& path) {
  FileCommands& files = files_;
  // Each action is handed to the matching AfterAsking call; path is copied into the lambda so it
  // outlives this call, while files refers to the member.
  if (IsProjectPath(path))
    OpenProjectAfterAsking([&files, path] { files.OpenProjectPath(path); });
  else
    OpenFunctionAfterAsking([&files, path] { files.OpenFunctionPath(path); });
}

void MainWindow::OpenRecentFile(const std::string& path) {
  if (!platform::files::FileExists(path)) {
    RecentFiles.Remove(path);
    ui_.MessageBox(
        platform::Arg(platform::Translate("velkarn::MainWindow",
                                          "The file \"%1\" no longer exists.\nIt has been "
                                          "removed from the recent files."),
                      path),
        platform::Translate("velkarn::MainWindow", "Recent files"), platform::Icon::Warning,
        platform::Buttons::Ok);
    return;
  }
  OpenFileByPath(path);
}

}  // namespace velkarn
