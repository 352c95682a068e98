#include <filesystem>

#include "rovelin/core/data_file.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/main_window.h"

namespace rovelin {

platform::FileDialogOptions MainWindow::FileOptions(const std::string& title) const {
  platform::FileDialogOptions options;
  options.title = title;
  options.filter = texts::FileFilter;
  options.defaultExt = texts::FileExtension;
  options.initialDir = ".";
  return options;
}

void MainWindow::OpenButtonClick() {
  const std::optional<std::string> chosen = ui_.OpenDialog(FileOptions(texts::OpenDialogTitle));
  if (!chosen) return;
  const std::optional<std::string> text = ReadTextFile(*chosen);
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
  const std::filesystem::path full = std::filesystem::absolute(*chosen, error);
  caption = texts::TitlePrefix + (error ? *chosen : full.string());
}

void MainWindow::SaveButtonClick() {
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
  const std::string error = SaveFileAtomically(*chosen, DataFileText(session.problem));
  if (!error.empty())
    ui_.MessageBox(error, texts::ErrorCaption, platform::Icon::Error, platform::Buttons::Ok);
}

}  // namespace rovelin
