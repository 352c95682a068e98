
#include "velkarn/engine/function_document.h"
#include "velkarn/files/function_file.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

namespace {

const char kProjectFilter[] = "Project files (*.vkp) | *.vkp";

// 2 to the power of the address inputs; a size of the fourth page that is not chosen
// (0 address inputs) is written as 1.
std::string SizeText(int addressInputs) { return std::to_string(1 << addressInputs); }

}  // namespace

int FileCommands::FromBitsToIdx(int size) {
  switch (size) {
    case 4:
      return 1;
    case 8:
      return 2;
    case 16:
      return 3;
    default:
      return 0;
  }
}

void FileCommands::WriteDesignLines() {
  if (forms_.designDialog == nullptr) return;
  const Design& design = forms_.designDialog->ChosenDesign;
  TextList& memo = Function().FileLines;
  switch (design.Structure) {
    case Multiplexer:
      if (design.UseGates) {
        memo.push_back("MUX+GATES");
        memo.push_back(SizeText(design.MuxAddressInputs));
        memo.push_back(design.Gates == NandOnly  ? "NAND"
                       : design.Gates == NorOnly ? "NOR"
                                                 : "AND+OR+NOT");
      } else {
        memo.push_back("MUX");
        memo.push_back(SizeText(design.MuxAddressInputs));
      }
      break;
    case Demultiplexer:
      memo.push_back("DMUX");
      memo.push_back(SizeText(design.DmuxAddressInputs));
      break;
    case MultiplexerTree:
      memo.push_back("MUXTREE");
      memo.push_back(SizeText(design.TreeAddressInputs));
      break;
    case MultiplexerAndDemultiplexer:
      memo.push_back("MUX+DMUX");
      memo.push_back(SizeText(design.MdMuxAddressInputs));
      memo.push_back(SizeText(design.MdDmuxAddressInputs));
      break;
  }
}

bool FileCommands::ReadDesignLines(int r) {
  const TextList& memo = Function().FileLines;
  auto line = [&](int index) -> const std::string& {
    if (index < 0 || index >= static_cast<int>(memo.size())) throw CorruptFile{};
    return memo[index];
  };
  std::string keyword = r < static_cast<int>(memo.size()) ? memo[r] : std::string();
  DesignDialog& form2 = *forms_.designDialog;
  if (keyword == "MUX" || keyword == "MUX+GATES") {
    form2.SetPage(Multiplexer);
    form2.SetMuxSizeItem(FromBitsToIdx(ReadNumberLine(line(r + 1))));
    if (keyword == "MUX+GATES") {
      const std::string& gates = line(r + 2);
      // A gate line the program never writes is corrupt data, not a family to guess.
      if (gates == "NAND")
        form2.SetGates(NandOnly);
      else if (gates == "NOR")
        form2.SetGates(NorOnly);
      else if (gates == "AND+OR+NOT")
        form2.SetGates(AndOrNot);
      else
        throw CorruptFile{};
    }
    form2.SetUseGates(keyword == "MUX+GATES");
  } else if (keyword == "DMUX") {
    form2.SetPage(Demultiplexer);
    form2.SetDmuxSizeItem(FromBitsToIdx(ReadNumberLine(line(r + 1))));
  } else if (keyword == "MUXTREE") {
    form2.SetPage(MultiplexerTree);
    form2.SetTreeSizeItem(FromBitsToIdx(ReadNumberLine(line(r + 1))));
  } else if (keyword == "MUX+DMUX") {
    form2.SetPage(MultiplexerAndDemultiplexer);
    form2.SetMdMuxSize(FromBitsToIdx(ReadNumberLine(line(r + 1))) + 1);
    form2.SetMdDmuxSize(FromBitsToIdx(ReadNumberLine(line(r + 2))) + 1);
  } else {
    Message(
        "The file does not contain project data!\n\rOnly the function definition has been opened. "
        " ",
        "Warning", platform::Icon::Warning);
    return false;
  }
  return true;
}

void FileCommands::OpenProject() {
  if (ChooseFile("Open project", "vkp", kProjectFilter, OpenProjectDialogFileName))
    OpenProjectPath(OpenProjectDialogFileName);
}

void FileCommands::OpenProjectPath(const std::string& path) {
  OpenProjectDialogFileName = path;
  if (!LoadFile(path, "It is not Velkarn file!")) return;
  FunctionDocument& f = Function();
  try {
    int r = ReadFunctionData(1);
    if (r == -1) {
      Message("Unsupported file type or data is corrupted!", "Error", platform::Icon::Error);
      return;
    }
    bool structureRead = forms_.designDialog != nullptr && ReadDesignLines(r);
    f.ProjectModified = 0;
    f.ProjectFileName = path;
    SetTitleFromPath(path);
    f.ProjectHasFile = 1;
    f.ProjectFilePath = path;
    NoteFileUsed(path);
    if (structureRead && RunRealization) RunRealization();
  } catch (const CorruptFile&) {
    Message("Unsupported file type or data is corrupted!", "Error", platform::Icon::Error);
  }
}

bool FileCommands::WriteProject(const std::string& path) {
  if (WriteFunctionData() == -1) return false;
  WriteDesignLines();
  if (!WriteMemo(path)) {
    Function().ProjectSaveOk = 0;
    return false;
  }
  ShowSaved();
  Function().ProjectSaveOk = 1;
  Function().ProjectModified = 0;
  return true;
}

void FileCommands::SaveProject() {
  FunctionDocument& f = Function();
  if (!f.ProjectHasFile) {
    SaveProjectAs();
    return;
  }
  if (CheckReadOnly(f.ProjectFilePath) == -1) return;
  if (WriteProject(f.ProjectFilePath)) NoteFileUsed(f.ProjectFilePath);
}

void FileCommands::SaveProjectAs() {
  platform::FileDialogOptions options;
  options.title = "Save Project As";
  options.defaultExt = "vkp";
  options.filter = kProjectFilter;
  std::optional<std::string> path = forms_.ui->SaveDialog(options);
  if (!path) return;
  if (CheckReadOnly(*path) == -1 || ConfirmReplace(*path) == -1) return;
  if (!WriteProject(*path)) return;
  FunctionDocument& f = Function();
  f.FunctionModified = 0;
  f.ProjectFilePath = *path;
  f.ProjectFileName = *path;
  SetTitleFromPath(*path);
  f.ProjectHasFile = 1;
  NoteFileUsed(*path);
}

}  // namespace velkarn
