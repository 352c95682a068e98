/*
 * Carries out the file commands: opening function and project files, and saving either kind in
 * place or under a new name. Opening chooses a path, then LoadFile empties the document and opens
 * the stream. The file is then read and judged by RefusalOfFunctionRead, and only after that does
 * TakeFunction copy it in and bind the file state, title and recent list. Saving first writes the
 * whole content to memory with the function or project writer, so a formatting error is reported
 * before SaveToFile runs. Projects carry the design dialog's ChosenDesign both ways.
 */
#include "velkarn/windows/file_commands.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/files/file_writer.h"
#include "platform/files/text_file.h"
#include "platform/ports/translation.h"
#include "velkarn/document/canonical_entry.h"
#include "velkarn/document/function_document.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/files/function_file.h"
#include "velkarn/files/project_file.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::Arg;
using platform::Translate;

namespace {

std::string ProjectFilter() {
  return platform::Translate("velkarn::FileCommands", "Project files ( *.vkp)");
}

// The largest function or project file worth reading: far above any function of ten
// variables (its three groups, its minimized text, a literal sum of every product).
constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 20;

// Why a function read from a file cannot be used, found before it is shown: more
// terms than the entry takes, or a literal text that the literal entry would refuse.
std::optional<Notice> RefusalOfFunctionRead(const FunctionData& data) {
  // Uses a scratch document holding only the ones and don't cares, so the term-count check runs
  // without touching the real document.
  FunctionDocument check;
  check.Ones = data.Ones;
  check.DontCares = data.DontCares;
  if (std::optional<Notice> refusal = TermCountRefusal(check)) return refusal;
  // Only a non-empty literal text gets the second check.
  if (data.Representation != RepLiteral || data.FunctionText.empty()) return std::nullopt;
  // The groups are emptied so that the literal check works from the text alone.
  check.Ones.clear();
  check.DontCares.clear();
  check.Representation = RepLiteral;
  check.FunctionText = data.FunctionText;
  Notices notices;
  // A notice is returned only when the literal check gives -1 and leaves at least one notice; the
  // first is returned.
  if (CheckLiteralFunction(check, notices) != -1 || notices.empty()) return std::nullopt;
  return notices.front();
}

}  // namespace

FileCommands::FileCommands(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
                           DesignDialog& designDialog)
    : ui_(ui), document_(document), mainWindow_(mainWindow), designDialog_(designDialog) {}

FunctionDocument& FileCommands::Function() { return document_; }

void FileCommands::SetMainState(MainState state) { mainWindow_.SetMainState(state); }

void FileCommands::SetTitleFromPath(const std::string& path) {
  // Only the file name is shown, for example "Velkarn (adder.vkf)" for a full path.
  mainWindow_.Caption = "Velkarn (" + platform::files::FileNameOf(path) + ")";
}

void FileCommands::Message(const Notice& notice) { ShowNotice(ui_, notice); }

bool FileCommands::CheckWritable(const std::string& path) {
  // Only a read-only file is refused here. A path that does not exist passes, and its failures
  // surface in WriteFile.
  if (!platform::files::IsReadOnly(path)) return true;
  Message({Translate("velkarn::FileCommands", "File cannot be saved. \n\rFile is read-only!"),
           Translate("velkarn::FileCommands", "Warning"), NoticeIcon::Error});
  return false;
}

bool FileCommands::ConfirmReplace(const std::string& path) {
  // A new file needs no prompt. An existing file is replaced only when the user answers Ok.
  if (!platform::files::FileExists(path)) return true;
  return ui_.MessageBox(Arg(Translate("velkarn::FileCommands",
                                      "File \"%1\" already exists. \n\rDo you want to replace it?"),
                            path),
                        Translate("velkarn::FileCommands", "Warning"), platform::Icon::Warning,
                        platform::Buttons::OkCancel) == platform::Answer::Ok;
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
  std::optional<std::string> path = ui_.OpenDialog(options);
  // The chosen path becomes the dialog's next default; a cancel keeps the old one.
  if (path) lastName = *path;
  return path;
}

bool FileCommands::LoadFile(const std::string& path, std::ifstream& in) {
  // The stores are emptied only once a file has been chosen, so that cancelling the
  // dialog leaves the function that the main window still shows.
  FunctionDocument& f = Function();
  f.FunctionText.clear();
  f.Ones.clear();
  f.Zeros.clear();
  f.DontCares.clear();
  // This runs before opening, so a failed open leaves the window with no function.
  SetMainState(MainState::NoFunction);
  in.open(path, std::ios::binary);
  if (!in) {
    Message({Translate("velkarn::FileCommands", "Cannot open the file!      "),
             Translate("velkarn::FileCommands", "Warning!"), NoticeIcon::Warning});
    return false;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be read does not count as too large, and the read goes ahead. Example: a 3
  // MB file is reported as 3072 KB against a limit of 1024 KB.
  if (!error && size > kLargestFile) {
    Message({Arg(Arg(Translate("velkarn::FileCommands",
                               "The file is too large to hold a function: %1 KB, where a "
                               "function takes at most %2 KB."),
                     static_cast<long long>(size / 1024)),
                 static_cast<long long>(kLargestFile / 1024)),
             Translate("velkarn::FileCommands", "Warning!"), NoticeIcon::Warning});
    return false;
  }
  return true;
}

void FileCommands::NoteFileUsed(const std::string& path) { mainWindow_.RecentFiles.Add(path); }

void FileCommands::TakeFunction(const FunctionData& data) {
  FunctionDocument& f = Function();
  f.Ones = data.Ones;
  f.Zeros = data.Zeros;
  f.DontCares = data.DontCares;
  f.FunctionText = data.FunctionText;
  f.ConstantRead = data.Constant;
  // A file without a keyword of ours leaves the representation as it was.
  if (data.Representation == RepNone) return;
  f.Representation = data.Representation;
  // Ready is set first and Constant second, so a constant file ends in the constant state.
  SetMainState(MainState::FunctionReady);
  if (!data.Constant.empty()) SetMainState(MainState::ConstantFunction);
}

void FileCommands::OpenFunction() {
  if (ChooseFile(Translate("velkarn::FileCommands", "Open function"), "vkf",
                 Translate("velkarn::FileCommands", "Velkarn File (*.vkf)"),
                 OpenFunctionDialogName))
    OpenFunctionPath(OpenFunctionDialogName);
}

void FileCommands::OpenFunctionPath(const std::string& path) {
  // Recorded before loading, so the dialog offers this path even after a failure.
  OpenFunctionDialogName = path;
  std::ifstream in;
  if (!LoadFile(path, in)) return;
  const FunctionRead read = ReadFunctionFile(in);
  // A refused file leaves the document empty, as LoadFile left it.
  if (std::optional<Notice> refusal = RefusalOfFunctionRead(read.Function)) {
    Message(*refusal);
    return;
  }
  TakeFunction(read.Function);
  // For any error other than data breaking off, the function read so far is kept but the file is
  // not bound. When the data broke off, the file is bound and the message shown, but the path is
  // not added to the recent files.
  if (read.Error && !read.Error->DataBrokeOff) {
    Message(read.Error->Message);
    return;
  }
  FunctionDocument& f = Function();
  f.FunctionModified = false;
  f.FunctionFileName = path;
  SetTitleFromPath(path);
  f.FunctionHasFile = true;
  f.FunctionFilePath = path;
  if (read.Error)
    Message(read.Error->Message);
  else
    NoteFileUsed(path);
}

void FileCommands::OpenProject() {
  if (ChooseFile(Translate("velkarn::FileCommands", "Open project"), "vkp", ProjectFilter(),
                 OpenProjectDialogName))
    OpenProjectPath(OpenProjectDialogName);
}

void FileCommands::OpenProjectPath(const std::string& path) {
  OpenProjectDialogName = path;
  std::ifstream in;
  if (!LoadFile(path, in)) return;
  // The current design goes to the reader, and the design it returns replaces it below.
  const ProjectRead read = ReadProjectFile(in, designDialog_.ChosenDesign);
  if (std::optional<Notice> refusal = RefusalOfFunctionRead(read.Function)) {
    Message(*refusal);
    return;
  }
  TakeFunction(read.Function);
  // The design is taken even when the read reported an error.
  designDialog_.ChosenDesign = read.ChosenDesign;
  // Only a multiplexer design read without error goes through SetUseGates, which also sets the
  // gate families' enabled flag.
  if (read.HasDesign && !read.Error && read.ChosenDesign.Structure == Multiplexer)
    designDialog_.SetUseGates(read.ChosenDesign.UseGates);
  // An error stops before the file is bound, and its warnings are not shown.
  if (read.Error) {
    Message(read.Error->Message);
    return;
  }
  ShowNotices(ui_, read.Warnings);
  FunctionDocument& f = Function();
  f.ProjectModified = false;
  f.ProjectFileName = path;
  SetTitleFromPath(path);
  f.ProjectHasFile = true;
  f.ProjectFilePath = path;
  NoteFileUsed(path);
  // Realization runs only for a file that held a design, and only when a callback is set.
  if (read.HasDesign && RunRealization) RunRealization();
}

bool FileCommands::WriteFile(FileKind kind, const std::string& path) {
  FunctionDocument& f = Function();
  const FunctionData data = FunctionData::Of(f);
  std::ostringstream content;
  const Design& design = designDialog_.ChosenDesign;
  // The chosen writer fills an in-memory stream; nothing reaches the disk unless it succeeds.
  const std::optional<FileError> error = kind == FileKind::Project
                                             ? WriteProjectFile(content, data, design)
                                             : WriteFunctionFile(content, data);
  if (error) {
    Message(error->Message);
    return false;
  }
  // A reference to the flag of the kind being saved, so both outcomes below set it.
  bool& saveOk = kind == FileKind::Project ? f.ProjectSaveOk : f.FunctionSaveOk;
  if (const platform::files::SaveResult saved = platform::files::SaveToFile(path, content.str());
      !saved) {
    saveOk = false;
    Message(SaveFailedNotice(saved.failure));
    return false;
  }
  mainWindow_.ShowStatus(Translate("velkarn::FileCommands", "File saved!"));
  saveOk = true;
  (kind == FileKind::Project ? f.ProjectModified : f.FunctionModified) = false;
  return true;
}

void FileCommands::Save(FileKind kind) {
  FunctionDocument& f = Function();
  const bool project = kind == FileKind::Project;
  // Without a bound file, Save acts as Save As.
  if (!(project ? f.ProjectHasFile : f.FunctionHasFile)) {
    SaveAs(kind);
    return;
  }
  const std::string& path = project ? f.ProjectFilePath : f.FunctionFilePath;
  // The path is recorded as used only after a successful write.
  if (CheckWritable(path) && WriteFile(kind, path)) NoteFileUsed(path);
}

void FileCommands::SaveAs(FileKind kind) {
  const bool project = kind == FileKind::Project;
  platform::FileDialogOptions options;
  options.title = project ? Translate("velkarn::FileCommands", "Save Project As")
                          : Translate("velkarn::FileCommands", "Save Function As");
  options.defaultExt = project ? "vkp" : "vkf";
  options.filter =
      project ? ProjectFilter()
              : Translate("velkarn::FileCommands", "Velkarn Function Definition File (*.vkf)");
  // The function's dialog offers its last name; the project's starts empty.
  if (!project) options.fileName = SaveFunctionDialogName;
  std::optional<std::string> path = ui_.SaveDialog(options);
  if (!path) return;
  // Remembered as soon as it is chosen, even if the save then fails.
  if (!project) SaveFunctionDialogName = *path;
  // A read-only file is refused first; an existing file then needs confirmation.
  if (!CheckWritable(*path) || !ConfirmReplace(*path)) return;
  if (!WriteFile(kind, *path)) return;
  FunctionDocument& f = Function();
  if (project) {
    f.FunctionModified = false;  // the project holds the function
    f.ProjectFilePath = *path;
    f.ProjectFileName = *path;
    f.ProjectHasFile = true;
  } else {
    f.FunctionFilePath = *path;
    f.FunctionFileName = *path;
    f.FunctionHasFile = true;
  }
  // The title and the recent files follow the new path for either kind.
  SetTitleFromPath(*path);
  NoteFileUsed(*path);
}

void FileCommands::SaveFunction() { Save(FileKind::Function); }
void FileCommands::SaveFunctionAs() { SaveAs(FileKind::Function); }
void FileCommands::SaveProject() { Save(FileKind::Project); }
void FileCommands::SaveProjectAs() { SaveAs(FileKind::Project); }

}  // namespace velkarn
