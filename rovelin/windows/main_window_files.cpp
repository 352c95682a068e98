#include <filesystem>

#include "platform/files/text_file.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/main_window.h"

namespace rovelin {

platform::FileDialogOptions MainWindow::FileOptions(const std::string& title) const {
  platform::FileDialogOptions options;
  options.title = title;
  options.filter = texts::FileFilter;
  options.defaultExt = texts::FileExtension;
  options.initialDir = lastFolder;
  return options;
}

void MainWindow::Remember(const std::string& path) {
  recentFiles.Add(path);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) lastFolder = folder.string();
}

void MainWindow::ChooseFileToOpen() {
  const std::optional<std::string> chosen = ui_.OpenDialog(FileOptions(texts::OpenDialogTitle));
  if (chosen) OpenFile(*chosen);
}

void MainWindow::OpenRecent(std::size_t index) {
  if (index >= recentFiles.Paths().size()) return;
  const std::string path = recentFiles.Paths()[index];
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    recentFiles.Remove(path);
    ui_.MessageBox(texts::RecentFileGonePrefix + path + texts::RecentFileGoneSuffix,
                   texts::ErrorCaption, platform::Icon::Warning, platform::Buttons::Ok);
    return;
  }
  OpenFile(path);
}

void MainWindow::OpenFile(const std::string& chosen) {
  const std::optional<std::string> text = ReadTextFile(chosen);
  if (!text) {
    ui_.MessageBox(texts::BadFileName, texts::ErrorCaption, platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  auto parsed = ParseDataFile(*text);
  if (const auto* reason = std::get_if<std::string>(&parsed)) {
    // The table on screen stays as it was.
    ui_.MessageBox(session.table ? *reason + "\r\n" + texts::TableUnchanged : *reason,
                   texts::ErrorCaption, platform::Icon::Error, platform::Buttons::Ok);
    return;
  }
  const DataFile* file = &std::get<DataFile>(parsed);
  variablesField.Set(file->columns);
  onesRowsField.Set(file->onesRows);
  zerosRowsField.Set(file->zerosRows);
  const Dimensions held = session.LoadData(*file);
  onesRowsField.Set(held.onesRows);
  zerosRowsField.Set(held.zerosRows);
  ++tableVersion;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(chosen, error);
  const std::string path = error ? chosen : full.string();
  caption = texts::TitlePrefix + path;
  Remember(path);
}

void MainWindow::Save() {
  if (!session.table) {
    ui_.MessageBox(texts::NothingToSave, texts::ErrorCaption, platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  platform::FileDialogOptions options = FileOptions(texts::SaveDialogTitle);
  const std::string prefix = texts::TitlePrefix;
  options.fileName = caption.size() > prefix.size() ? caption.substr(prefix.size()) : "";
  const std::optional<std::string> chosen = ui_.SaveDialog(options);
  if (!chosen) return;
  caption = prefix + *chosen;
  const platform::files::SaveResult saved =
      platform::files::WriteTextAtomically(*chosen, DataFileText(session.problem));
  if (!saved) {
    ui_.MessageBox(texts::CannotSaveFile + *chosen + ": " + saved.failure, texts::ErrorCaption,
                   platform::Icon::Error, platform::Buttons::Ok);
    return;
  }
  std::error_code pathError;
  const std::filesystem::path full = std::filesystem::absolute(*chosen, pathError);
  Remember(pathError ? *chosen : full.string());
}

}  // namespace rovelin
