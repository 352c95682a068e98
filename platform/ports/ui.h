#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/printer.h"

namespace platform {

// Icons of a message box; Warning is the exclamation mark, Error the stop sign.
enum class Icon { None, Warning, Information, Question, Error };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

enum class Answer { Ok, Cancel, Yes, No };

// The result a modal window closes with.
enum class ModalResult { None, Ok, Cancel };

// The windows that another window shows modally (velkarn's dialogs; rovelin has none).
enum class ModalWindow { InputDialog, DesignDialog, CompareDialog, AboutBox };

// What a file dialog shows. The filter is in Qt's form, "Label (*.a *.b);;All (*)";
// the default extension has no dot and is appended to a typed name without one.
struct FileDialogOptions {
  std::string title;
  std::string filter;
  std::string defaultExt;
  std::string fileName;
  std::string initialDir;
  int filterIndex = 1;
};

// The window platform as the window logic sees it: messages, dialogs, other
// windows, the event loop and the help. One implementation drives Qt, another
// is scripted by tests.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                            Buttons buttons) = 0;
  // A plain message: the application title as caption, an OK button, no icon.
  virtual void ShowMessage(const std::string& text) = 0;

  virtual std::optional<std::string> OpenDialog(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SaveDialog(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SavePictureDialog(const FileDialogOptions& options) = 0;

  // Asks for one of `items` (a PLA file's outputs); its index, or nothing when cancelled.
  virtual std::optional<std::size_t> ChooseFromList(const std::string& title,
                                                    const std::string& label,
                                                    const std::vector<std::string>& items) = 0;

  // Shows the window modally and returns how it closed.
  virtual ModalResult ShowModal(ModalWindow window) = 0;
  // Closes the window with the given result.
  virtual void CloseWindow(ModalWindow window, ModalResult result) = 0;

  virtual void ProcessEvents() = 0;

  // Runs the printer set-up dialog, which also chooses how a picture larger than its
  // page is printed (`picture`, changed only when the dialog is accepted); false when
  // no printer is installed.
  virtual bool PrintSetupDialog(PictureOnPaper& picture) = 0;

  // Opens the help file at its contents page.
  virtual void OpenHelp(const std::string& helpFile) = 0;
};

}  // namespace platform
