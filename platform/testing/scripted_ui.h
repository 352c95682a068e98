#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ports/ui.h"

namespace platform::testing {

// One message the program showed.
struct ShownMessage {
  bool plain = false;  // ShowMessage rather than MessageBox
  std::string text;
  std::string caption;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

// One file dialog the program opened.
struct ShownDialog {
  enum Kind { Open, Save, SavePicture } kind = Open;
  FileDialogOptions options;
};

// A Ui for tests: records every message, dialog and window it is asked for, and
// answers from queues. A question (more than one button) with no queued answer
// throws, so a test never passes on an answer it did not choose. A file dialog with
// no queued answer is cancelled.
class ScriptedUi : public Ui {
 public:
  std::vector<ShownMessage> messages;
  std::deque<Answer> answers;

  std::vector<ShownDialog> dialogs;
  std::deque<std::optional<std::string>> dialogAnswers;

  // Modal windows: the handler runs while the window is "open" and returns how it closed.
  std::map<ModalWindow, std::function<ModalResult()>> modalHandlers;
  std::vector<ModalWindow> modalsShown;
  std::vector<std::pair<ModalWindow, ModalResult>> windowsClosed;

  // Lists to choose from, as shown; answered from the queue, cancelled when it is empty.
  struct ShownChoice {
    std::string title;
    std::string label;
    std::vector<std::string> items;
  };
  std::vector<ShownChoice> choices;
  std::deque<std::optional<std::size_t>> choiceAnswers;

  int processEventsCalls = 0;
  std::function<void()> onProcessEvents;  // e.g. press Stop during a long run

  bool printerInstalled = true;
  int printSetupCalls = 0;
  // The printer set-up's choice of a large picture's printing; none: left as it was.
  std::optional<PictureOnPaper> printSetupPicture;

  std::vector<std::string> helpOpened;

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

  // The last message shown; throws when there was none.
  const ShownMessage& LastMessage() const;

 private:
  std::optional<std::string> AnswerDialog(ShownDialog::Kind kind, const FileDialogOptions& options);
};

}  // namespace platform::testing
