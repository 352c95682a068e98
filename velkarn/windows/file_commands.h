#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/ports/ui.h"
#include "velkarn/engine/notice.h"
#include "velkarn/windows/main_state.h"

namespace velkarn {

struct FunctionDocument;
struct FunctionData;
class DesignDialog;
class MainWindow;

// The commands that open and save function and project files: the file dialogs and
// questions, the messages, the main window's caption and state. The formats are read
// and written by velkarn/files; the dialogs' last file names live here between commands.
class FileCommands {
 public:
  FileCommands(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
               DesignDialog& designDialog);

  // Open function: the dialog, then OpenFunctionPath.
  void OpenFunction();
  // Opens a function file chosen elsewhere (the command line, the recent list).
  void OpenFunctionPath(const std::string& path);
  void SaveFunction();
  void SaveFunctionAs();

  void OpenProject();
  void OpenProjectPath(const std::string& path);
  void SaveProject();
  void SaveProjectAs();
  // Realizes the opened project's function in its structure.
  std::function<void()> RunRealization;

  // The file dialogs' name fields, kept between commands as the dialogs keep them.
  std::string OpenFunctionDialogName;
  std::string SaveFunctionDialogName;
  std::string OpenProjectDialogName;

 private:
  enum class FileKind { Function, Project };

  FunctionDocument& Function();
  void SetMainState(MainState state);
  void SetTitleFromPath(const std::string& path);
  void Message(const engine::Notice& notice);
  // False (after its message) when the target exists and nobody may write to it.
  bool CheckWritable(const std::string& path);
  // Asks before replacing an existing file; true to go on.
  bool ConfirmReplace(const std::string& path);
  // Shows the open dialog with the last name of its kind; the chosen path, which becomes
  // that name, or nothing when cancelled.
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& extension,
                                        const std::string& filter, std::string& lastName);
  // Empties the function's stores and opens the file into `in`. False (after its
  // message) when the file cannot be opened.
  bool LoadFile(const std::string& path, std::ifstream& in);
  // A file opened or saved in full goes to the top of the recent list.
  void NoteFileUsed(const std::string& path);
  // Puts what a reader read into the function and the main window's state.
  void TakeFunction(const FunctionData& data);
  // Writes the file of the kind to the path, atomically; false after the message when
  // there is nothing to save or the file could not be written. Sets the kind's SaveOk
  // and, when written, clears its Modified flag.
  bool WriteFile(FileKind kind, const std::string& path);
  // Save: to the kind's file, or Save As when it has none.
  void Save(FileKind kind);
  // Save As: the save dialog, the checks, the file, then the kind's file state.
  void SaveAs(FileKind kind);

  platform::Ui& ui_;
  FunctionDocument& document_;
  MainWindow& mainWindow_;
  DesignDialog& designDialog_;
};

}  // namespace velkarn
