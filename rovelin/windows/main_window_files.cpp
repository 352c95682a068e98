/*
 * Handles the main window's file work: opening data files from a dialog, the recent list or a
 * given path, saving the table to its own or a newly chosen file, and asking whether unsaved
 * changes may be dropped. Each of ChooseFileToOpen, OpenRecent and OpenNamedFile ends in OpenFile,
 * and Save and SaveAs end in SaveTo. Both OpenFile and SaveTo finish by setting filePath and the
 * caption and by calling Remember, whose lastFolder becomes the starting folder of the next
 * dialog. MayDiscardTable guards the opens from the dialog and from the recent list.
 */
#include <filesystem>

#include "platform/files/file_writer.h"
#include "platform/files/text_file.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/main_window.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

platform::FileDialogOptions MainWindow::FileOptions(const std::string& title) const {
  platform::FileDialogOptions options;
  options.title = title;
  options.filter = Shown(texts::FileFilter);
  options.defaultExt = texts::FileExtension;
  options.initialDir = lastFolder;
  return options;
}

void MainWindow::Remember(const std::string& path) {
  recentFiles.Add(path);
  // A path with no parent, such as a bare file name, leaves the last folder as it was, so dialogs
  // never start in an empty folder.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) lastFolder = folder.string();
}

void MainWindow::SetFilePath(const std::string& path) {
  filePath = path;
  // An empty path shows the untitled text after the prefix.
  caption = Shown(texts::TitlePrefix) + (path.empty() ? std::string(Shown(texts::Untitled)) : path);
}

bool MainWindow::MayDiscardTable() {
  // Without a table or unsaved changes there is nothing to lose, so no question is asked.
  if (!session.table || !session.modified) return true;
  switch (ui_.MessageBox(Shown(texts::SaveChangesQuestion), Shown(texts::WindowTitle),
                         platform::Icon::Question, platform::Buttons::YesNoCancel)) {
    case platform::Answer::Yes:
      Save();
      // Save may end in a cancelled dialog or a failed write; then modified stays set, this
      // returns false and the open is abandoned.
      return !session.modified;
    case platform::Answer::No:
      return true;
    // Cancel, or any other answer, keeps the table.
    default:
      return false;
  }
}

void MainWindow::ChooseFileToOpen() {
  if (!MayDiscardTable()) return;
  const std::optional<std::string> chosen =
      ui_.OpenDialog(FileOptions(Shown(texts::OpenDialogTitle)));
  if (chosen) OpenFile(*chosen);
}

void MainWindow::OpenRecent(std::size_t index) {
  // An index past the list's end, or a refused discard, does nothing.
  if (index >= recentFiles.Paths().size() || !MayDiscardTable()) return;
  const std::string path = recentFiles.Paths()[index];
  std::error_code error;
  // With the error_code overload a failed check counts as a missing file, and the entry is dropped
  // so the menu stops offering it.
  if (!std::filesystem::is_regular_file(path, error)) {
    recentFiles.Remove(path);
    ui_.MessageBox(Shown(texts::RecentFileGonePrefix) + path + Shown(texts::RecentFileGoneSuffix),
                   Shown(texts::ErrorCaption), platform::Icon::Warning, platform::Buttons::Ok);
    return;
  }
  OpenFile(path);
}

void MainWindow::OpenFile(const std::string& chosen) {
  const TextRead read = ReadTextFile(chosen, &Shown);
  if (!read.text) {
    ui_.MessageBox(read.refusal, Shown(texts::ErrorCaption), platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  auto parsed = ParseDataFile(*read.text, &Shown);
  if (const auto* reason = std::get_if<std::string>(&parsed)) {
    // The table on screen stays as it was.
    ui_.MessageBox(session.table ? *reason + "\r\n" + Shown(texts::TableUnchanged) : *reason,
                   Shown(texts::ErrorCaption), platform::Icon::Error, platform::Buttons::Ok);
    return;
  }
  const DataFile* file = &std::get<DataFile>(parsed);
  // The fields first take the file's own counts; after LoadData they are set again to the counts
  // the session reports holding.
  variablesField.Set(file->columns);
  onesRowsField.Set(file->onesRows);
  zerosRowsField.Set(file->zerosRows);
  const Dimensions held = session.LoadData(*file);
  // A report describes the previous table, so it is dropped.
  report.clear();
  onesRowsField.Set(held.onesRows);
  zerosRowsField.Set(held.zerosRows);
  ++tableVersion;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(chosen, error);
  // If the absolute path cannot be formed, the path as given is kept.
  const std::string path = error ? chosen : full.string();
  SetFilePath(path);
  Remember(path);
}

void MainWindow::OpenNamedFile(const std::string& path) {
  if (const std::optional<std::string> refusal = NamedFileRefusal(path, &Shown)) {
    ui_.MessageBox(*refusal, Shown(texts::ErrorCaption), platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  OpenFile(path);
}

void MainWindow::Save() {
  // Only a table that was opened or saved has a file of its own.
  if (filePath.empty())
    SaveAs();
  else
    SaveTo(filePath);
}

void MainWindow::SaveAs() {
  if (!session.table) {
    ui_.MessageBox(Shown(texts::NothingToSave), Shown(texts::ErrorCaption), platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  platform::FileDialogOptions options = FileOptions(Shown(texts::SaveDialogTitle));
  // The dialog proposes the current file name, or the untitled text for a table that was never
  // saved.
  options.fileName = filePath.empty() ? Shown(texts::Untitled) : filePath;
  const std::optional<std::string> chosen = ui_.SaveDialog(options);
  if (chosen) SaveTo(*chosen);
}

bool MainWindow::SaveTo(const std::string& path) {
  const platform::files::SaveResult saved =
      platform::files::SaveToFile(path, DataFileText(session.problem));
  if (!saved) {
    ui_.MessageBox(Shown(texts::CannotSaveFile) + path + ": " + saved.failure,
                   Shown(texts::ErrorCaption), platform::Icon::Error, platform::Buttons::Ok);
    return false;
  }
  std::error_code pathError;
  const std::filesystem::path full = std::filesystem::absolute(path, pathError);
  // The caption keeps the name as chosen; the recent files hold the full path.
  filePath = path;
  caption = Shown(texts::TitlePrefix) + path;
  // Only a successful write clears the modified flag, which MayDiscardTable reads after calling
  // Save.
  session.modified = false;
  Remember(pathError ? path : full.string());
  return true;
}

}  // namespace rovelin
