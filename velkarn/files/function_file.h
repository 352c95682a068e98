#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ports/ui.h"
#include "velkarn/windows/forms.h"
#include "velkarn/windows/main_state.h"

namespace velkarn {

struct FunctionDocument;

// The function and project files: assembling and parsing the lines of a file in
// FileLines, and the commands that open and save them. The commands belong to the input
// data dialog; the dialogs' last file names live here between commands.
class FileCommands {
 public:
  explicit FileCommands(Forms& forms);  // registers itself in forms

  // Fills FileLines with the function data; -1 (after its message) when there is nothing to save.
  int WriteFunctionData();
  // Parses the function data of FileLines from line i (the one after the magic line); the
  // index of the line after it, or -1. A count that is not a number, or a term or count
  // that the file does not hold, throws CorruptFile.
  int ReadFunctionData(int i);
  int CheckReadOnly(const std::string& path);
  int ConfirmReplace(const std::string& path);

  // Open function: the dialog, then OpenFunctionPath.
  void OpenFunction();
  // Loads a function file chosen elsewhere (the command line, the recent list).
  void OpenFunctionPath(const std::string& path);
  void SaveFunction();
  void SaveFunctionAs();

  // Project files: the function data followed by the structure lines.
  void WriteDesignLines();
  static int FromBitsToIdx(int size);
  void OpenProject();
  void OpenProjectPath(const std::string& path);
  void SaveProject();
  void SaveProjectAs();
  // Realizes the opened project's function in its structure.
  std::function<void()> RunRealization;

  // The file dialogs' name fields, kept between commands as the dialogs keep them.
  std::string OpenDialog1FileName;
  std::string SaveDialog1FileName;
  std::string OpenProjectDialogFileName;

  struct CorruptFile {};

 protected:
  FunctionDocument& Function();
  void SetMainState(MainState state);
  void SetTitleFromPath(const std::string& path);
  void ShowSaved();
  // Writes FileLines to the path; false (after its message) when it could not be written.
  bool WriteMemo(const std::string& path);
  // Shows the open dialog with the last name of its kind; the chosen path, which becomes
  // that name, or nothing when cancelled.
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& extension,
                                        const std::string& filter, std::string& lastName);
  // Empties the function's stores and loads the file into FileLines. False (after its
  // message) when the file cannot be read or lacks the magic line.
  bool LoadFile(const std::string& path, const std::string& notOursMessage);
  // A file opened or saved in full goes to the top of the recent list.
  void NoteFileUsed(const std::string& path);
  void Message(const std::string& text, const std::string& caption, platform::Icon icon);
  // Reads the structure lines from line r into the design dialog; false when the file
  // has none. A missing or unreadable number or gate line throws CorruptFile.
  bool ReadDesignLines(int r);
  // Writes the function data and the structure lines to the path; false when nothing was written.
  bool WriteProject(const std::string& path);

  Forms& forms_;
};

// A decimal integer line, as the file reader takes it: optional sign and digits,
// blanks around allowed; throws FileCommands::CorruptFile otherwise.
int ReadNumberLine(const std::string& line);

}  // namespace velkarn
