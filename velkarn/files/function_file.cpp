#include "velkarn/files/function_file.h"

#include <cctype>
#include <climits>

#include "platform/files/text_file.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

namespace {

const char kMagic[] = "VELKARN";
const char kCorrupt[] = "Unsupported file type or data is corrupted!";
const char kCannotOpen[] = "Cannot open the file!      ";
const char kBlank[] = "Data to save cannot be blank!   ";

// A term line of a canonical group must be a term the program can hold: 0 to 1023.
bool IsTermLine(const std::string& line) {
  if (line.empty() || line.size() > 4) return false;
  for (char c : line) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return std::stoi(line) < 1024;
}

}  // namespace

int ReadNumberLine(const std::string& line) {
  std::size_t i = 0, end = line.size();
  while (i < end && line[i] == ' ') ++i;
  while (end > i && line[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  if (i == end) throw FileCommands::CorruptFile{};
  long long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) throw FileCommands::CorruptFile{};
    value = value * 10 + (line[i] - '0');
    if (value > INT_MAX) throw FileCommands::CorruptFile{};
  }
  return static_cast<int>(negative ? -value : value);
}

FileCommands::FileCommands(Forms& forms) : forms_(forms) { forms_.files = this; }

FunctionDocument& FileCommands::Function() { return *forms_.document; }

void FileCommands::SetMainState(MainState state) {
  if (forms_.mainWindow != nullptr) forms_.mainWindow->SetMainState(state);
}

void FileCommands::SetTitleFromPath(const std::string& path) {
  if (forms_.mainWindow != nullptr)
    forms_.mainWindow->Caption = "Velkarn (" + platform::files::FileNameOf(path) + ")";
}

void FileCommands::ShowSaved() {
  if (forms_.mainWindow != nullptr) forms_.mainWindow->ShowStatus("File saved!");
}

void FileCommands::Message(const std::string& text, const std::string& caption,
                           platform::Icon icon) {
  forms_.ui->MessageBox(text, caption, icon, platform::Buttons::Ok);
}

int FileCommands::WriteFunctionData() {
  FunctionDocument& f = Function();
  f.FileLines.clear();
  f.FileLines.push_back(kMagic);
  if (f.Representation == RepDecimal) {
    if (f.Ones.empty() && f.Zeros.empty() && f.DontCares.empty()) {
      Message(kBlank, "Error", platform::Icon::Error);
      return -1;
    }
    f.FileLines.push_back("DECIMAL");
    for (const TextList* group : {&f.Ones, &f.Zeros, &f.DontCares}) {
      f.FileLines.push_back(std::to_string(group->size()));
      f.FileLines.insert(f.FileLines.end(), group->begin(), group->end());
    }
    f.FileLines.push_back("MINIMIZED");
    f.FileLines.push_back(f.FunctionText);
    f.FileLines.push_back("-");
  } else if (f.Representation == RepLiteral) {
    if (f.FunctionText.empty()) {
      Message(kBlank, "Error", platform::Icon::Error);
      return -1;
    }
    f.FileLines.push_back("LITERAL");
    f.FileLines.push_back(f.FunctionText);
  }
  return 1;
}

int FileCommands::ReadFunctionData(int i) {
  FunctionDocument& f = Function();
  const TextList& memo = f.FileLines;
  auto line = [&](int index) -> const std::string& {
    if (index < 0 || index >= static_cast<int>(memo.size())) throw CorruptFile{};
    return memo[index];
  };
  if (i >= static_cast<int>(memo.size())) return -1;
  std::string k = memo[i++];
  if (k == "DECIMAL") {
    f.Representation = RepDecimal;
    SetMainState(MainState::FunctionReady);
    for (TextList* group : {&f.Ones, &f.Zeros, &f.DontCares}) {
      int count = ReadNumberLine(line(i++));
      // A count beyond the lines that follow, or a term the program cannot hold, is a
      // corrupt file: the groups feed the minimization, which takes terms 0 to 1023.
      if (count < 0 || count > static_cast<int>(memo.size()) - i) throw CorruptFile{};
      group->clear();
      for (int n = 0; n < count; ++n) {
        if (!IsTermLine(memo[i])) throw CorruptFile{};
        group->push_back(memo[i++]);
      }
    }
    if (i < static_cast<int>(memo.size()) && memo[i] == "MINIMIZED") {
      ++i;
      std::string joined;
      while (true) {
        if (i >= static_cast<int>(memo.size())) return -1;
        if (memo[i] == "-") break;
        joined += memo[i++];
      }
      ++i;
      if (joined == "1" || joined == "0") {
        f.FunctionText.clear();
        SetMainState(MainState::ConstantFunction);
      } else {
        f.FunctionText = joined;
        SetMainState(MainState::FunctionReady);
      }
    } else {
      ++i;  // the line after the groups is skipped; FunctionText keeps its text
    }
    return i;
  }
  if (k == "LITERAL") {
    f.Representation = RepLiteral;
    SetMainState(MainState::FunctionReady);
    f.FunctionText = line(i++);
    return i;
  }
  return -1;
}

int FileCommands::CheckReadOnly(const std::string& path) {
  if (platform::files::IsReadOnly(path)) {
    Message("File cannot be saved. \n\rFile is read-only!", "Warning", platform::Icon::Error);
    return -1;
  }
  return 1;
}

int FileCommands::ConfirmReplace(const std::string& path) {
  if (!platform::files::FileExists(path)) return 1;
  platform::Answer answer =
      forms_.ui->MessageBox("File \"" + path + "\" already exists. \n\rDo you want to replace it?",
                            "Warning", platform::Icon::Warning, platform::Buttons::OkCancel);
  return answer == platform::Answer::Ok ? 1 : -1;
}

bool FileCommands::WriteMemo(const std::string& path) {
  if (platform::files::WriteLinesAtomically(path, Function().FileLines)) return true;
  Message("File saving error! \n\rThe file cannot been saved!  ", "Warning!",
          platform::Icon::Warning);
  return false;
}

std::optional<std::string> FileCommands::ChooseFile(const std::string& title,
                                                    const std::string& extension,
                                                    const std::string& filter,
                                                    std::string& lastName) {
  platform::FileDialogOptions options;
  options.title = title;
  options.defaultExt = extension;
  options.filter = filter;
  options.fileName = lastName;
  std::optional<std::string> path = forms_.ui->OpenDialog(options);
  if (path) lastName = *path;
  return path;
}

bool FileCommands::LoadFile(const std::string& path, const std::string& notOursMessage) {
  // The stores are emptied only once a file has been chosen, so that cancelling the
  // dialog leaves the function that the main window still shows.
  FunctionDocument& f = Function();
  f.FunctionText.clear();
  f.Ones.clear();
  f.Zeros.clear();
  f.DontCares.clear();
  f.FileLines.clear();
  SetMainState(MainState::NoFunction);
  std::optional<std::vector<std::string>> lines = platform::files::ReadLines(path);
  if (!lines) {
    Message(kCannotOpen, "Warning!", platform::Icon::Warning);
    return false;
  }
  f.FileLines = std::move(*lines);
  if (f.FileLines.empty() || f.FileLines[0] != kMagic) {
    Message(notOursMessage, "Error", platform::Icon::Error);
    return false;
  }
  return true;
}

void FileCommands::NoteFileUsed(const std::string& path) {
  if (forms_.mainWindow != nullptr) forms_.mainWindow->RecentFiles.Add(path);
}

void FileCommands::OpenFunction() {
  if (ChooseFile("Open function", "vkf", "Velkarn File (*.vkf)|*.vkf", OpenDialog1FileName))
    OpenFunctionPath(OpenDialog1FileName);
}

void FileCommands::OpenFunctionPath(const std::string& path) {
  OpenDialog1FileName = path;
  if (!LoadFile(path, kCorrupt)) return;
  FunctionDocument& f = Function();
  int r = -1;
  try {
    r = ReadFunctionData(1);
  } catch (const CorruptFile&) {
    Message(kCorrupt, "Error", platform::Icon::Error);
    return;
  }
  f.FunctionModified = 0;
  f.FunctionFileName = path;
  SetTitleFromPath(path);
  f.FunctionHasFile = 1;
  f.FunctionFilePath = path;
  if (r == -1)
    Message(kCorrupt, "Error", platform::Icon::Error);
  else
    NoteFileUsed(path);
}

void FileCommands::SaveFunction() {
  FunctionDocument& f = Function();
  if (!f.FunctionHasFile) {
    SaveFunctionAs();
    return;
  }
  if (CheckReadOnly(f.FunctionFilePath) == -1) return;
  if (WriteFunctionData() == -1) return;
  if (!WriteMemo(f.FunctionFilePath)) {
    f.FunctionSaveOk = 0;
    return;
  }
  ShowSaved();
  f.FunctionSaveOk = 1;
  f.FunctionModified = 0;
  NoteFileUsed(f.FunctionFilePath);
}

void FileCommands::SaveFunctionAs() {
  platform::FileDialogOptions options;
  options.title = "Save Function As";
  options.defaultExt = "vkf";
  options.filter = "Velkarn Function Definition File (*.vkf)|*.vkf";
  options.fileName = SaveDialog1FileName;
  std::optional<std::string> path = forms_.ui->SaveDialog(options);
  if (!path) return;
  SaveDialog1FileName = *path;
  if (CheckReadOnly(*path) == -1 || ConfirmReplace(*path) == -1) return;
  if (WriteFunctionData() == -1) return;
  FunctionDocument& f = Function();
  if (!WriteMemo(*path)) {
    f.FunctionSaveOk = 0;
    return;
  }
  ShowSaved();
  f.FunctionSaveOk = 1;
  f.FunctionModified = 0;
  f.FunctionFilePath = *path;
  f.FunctionFileName = *path;
  SetTitleFromPath(*path);
  f.FunctionHasFile = 1;
  NoteFileUsed(*path);
}

}  // namespace velkarn
