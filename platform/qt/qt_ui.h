#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "platform/ports/ui.h"

class QPrinter;
class QWidget;

namespace platform::qt {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
// The extension that a Qt name filter's first pattern gives ("BMP files (*.BMP)" gives
// "bmp"); empty when that pattern names no single extension ("*").
QString FilterSuffix(const QString& nameFilter);
// Line breaks written "\r\n" or "\n\r" shown as one break.
QString DisplayText(const std::string& text);

// The Ui port on Qt Widgets. Windows that other windows show modally are registered
// by name with a function that shows them and returns how they closed.
class QtUi : public Ui {
 public:
  explicit QtUi(std::string applicationTitle) : title_(std::move(applicationTitle)) {}

  void RegisterModal(ModalWindow window, std::function<ModalResult()> show,
                     std::function<void(ModalResult)> close = {});
  // The printer whose page set-up the printer set-up dialog changes.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }
  void SetHelpHandler(std::function<void(const std::string&)> handler) {
    helpHandler_ = std::move(handler);
  }

  // The folder that each kind of file dialog chose from last, by kind: the default
  // extension, or "picture" for the picture dialogs. A dialog given no folder of its own
  // starts in the folder of its kind.
  const std::map<std::string, std::string>& LastFolders() const { return lastFolders_; }
  void SetLastFolders(std::map<std::string, std::string> folders) {
    lastFolders_ = std::move(folders);
  }

  Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                    Buttons buttons) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> OpenDialog(const FileDialogOptions& options) override;
  std::optional<std::string> SaveDialog(const FileDialogOptions& options) override;
  std::optional<std::string> SavePictureDialog(const FileDialogOptions& options) override;
  std::optional<std::size_t> ChooseFromList(const std::string& title, const std::string& label,
                                            const std::vector<std::string>& items) override;
  ModalResult ShowModal(ModalWindow window) override;
  void CloseWindow(ModalWindow window, ModalResult result) override;
  void ProcessEvents() override;
  bool PrintSetupDialog(PictureOnPaper& picture) override;
  void OpenHelp(const std::string& helpFile) override;

 private:
  std::optional<std::string> RunFileDialog(const FileDialogOptions& options, bool save,
                                           const std::string& kind);

  std::string title_;
  struct Modal {
    std::function<ModalResult()> show;
    std::function<void(ModalResult)> close;
  };
  std::map<ModalWindow, Modal> modals_;
  std::function<void(const std::string&)> helpHandler_;
  QPrinter* printer_ = nullptr;
  std::map<std::string, std::string> lastFolders_;
};

}  // namespace platform::qt
