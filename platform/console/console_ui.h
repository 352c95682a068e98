#pragma once

#include <iosfwd>
#include <string>

#include "platform/ports/ui.h"

namespace platform::console {

// The Ui of the command-line programs: every message goes to standard error (the
// caption first, when there is one), questions take their safe answer (Cancel, No),
// no dialog or window ever opens, and nothing waits.
class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(std::ostream& err);

  int messageCount = 0;

  Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                    Buttons buttons) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> OpenDialog(const FileDialogOptions& options) override;
  std::optional<std::string> SaveDialog(const FileDialogOptions& options) override;
  std::optional<std::string> SavePictureDialog(const FileDialogOptions& options) override;
  ModalResult ShowModal(const std::string& window) override;
  void CloseWindow(const std::string& window, ModalResult result) override;
  void ProcessEvents() override {}
  void Sleep(int) override {}
  bool PrintSetupDialog() override { return false; }
  void OpenHelp(const std::string&) override {}
  void SetStatusText(const std::string&) override {}

 private:
  std::ostream& err_;
};

// A message as one line: line breaks "\r\n", "\n\r" and "\n" become a blank and
// trailing blanks are dropped.
std::string OneLine(const std::string& text);

}  // namespace platform::console
