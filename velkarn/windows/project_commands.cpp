/*
 * Main-window commands that start, open, save or close a project or function, each guarding
 * unsaved work first. A modified project is asked about before a modified function, and each
 * command asks at most one question. AskToSave runs the save and then reads the document's save-ok
 * and modified flags to decide whether the command goes on. ResetProject empties the document's
 * terms, texts and file state when a new function is started.
 */
#include <functional>

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/literal_entry.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

using platform::Arg;
using platform::Translate;

namespace {

using platform::Answer;

// A file name for a question: "Untitled" when there is none, and the field keeps it.
const std::string& NameForQuestion(std::string& field) {
  // The document's empty file name itself becomes "Untitled", so that name stays set after the
  // question.
  if (field.empty()) field = platform::Translate("velkarn::MainWindow", "Untitled");
  return field;
}

// Asks whether to save unsaved work first. Yes runs `save` and lets the command go on only
// when `saved` holds afterwards; No lets it go on; Cancel stops it.
bool AskToSave(platform::Ui& ui, const std::string& question, const std::string& caption,
               const std::function<void()>& save, const std::function<bool()>& saved) {
  Answer answer =
      ui.MessageBox(question, caption, platform::Icon::Question, platform::Buttons::YesNoCancel);
  if (answer == Answer::Yes) {
    save();
    // Yes goes on only when the save reported success and cleared the modified flag; a save that
    // fails or leaves the flag set stops the command like Cancel.
    return saved();
  }
  return answer == Answer::No;
}

}  // namespace

void MainWindow::ResetProject() {
  SetMainState(MainState::NoFunction);
  FunctionDocument& f = document_;
  // All three term lists, the function text and the read constant are cleared; Representation is
  // left as it was.
  f.Ones.clear();
  f.Zeros.clear();
  f.DontCares.clear();
  f.FunctionText.clear();
  f.ConstantRead.clear();
  Caption = Translate("velkarn::MainWindow", "Velkarn (Untitled)");
  f.ProjectFileName.clear();
  f.FunctionFileName.clear();
  f.ProjectHasFile = false;
  f.FunctionHasFile = false;
  f.ProjectModified = false;
  f.FunctionModified = false;
  DiagramBackground = 0xFFFFFF;
}

bool MainWindow::StartNewProject() {
  FunctionDocument& f = document_;
  FileCommands& files = files_;
  // When the project is modified only the project is asked about, and the function's own changes
  // are then reset without a question.
  if (f.ProjectModified) {
    if (AskToSave(
            ui_,
            Arg(Translate("velkarn::MainWindow", "Save changes to \"%1\" before closing?   "),
                NameForQuestion(f.ProjectFileName)),
            Translate("velkarn::MainWindow", "Save"), [&files] { files.SaveProjectAs(); },
            [&f] { return f.ProjectSaveOk && !f.ProjectModified; })) {
      ResetProject();
      return true;
    }
  } else if (f.FunctionModified) {
    if (AskToSave(
            ui_,
            Arg(Translate("velkarn::MainWindow",
                          "Save changes to the function definition \"%1\" before closing?"),
                NameForQuestion(f.FunctionFileName)),
            Translate("velkarn::MainWindow", "Close"), [&files] { files.SaveFunctionAs(); },
            [&f] { return f.FunctionSaveOk && !f.FunctionModified; })) {
      ResetProject();
      return true;
    }
  } else {
    ResetProject();
    return true;
  }
  // Cancel, or a Yes whose save did not succeed, keeps everything and tells the caller to stop.
  return false;
}

void MainWindow::StartCanonicalFunction() {
  // A cancelled question or save dialog cancels the whole command.
  if (StartNewProject()) OpenCanonicalEntry();
}

void MainWindow::StartLiteralFunction() {
  if (StartNewProject()) OpenLiteralEntry();
}

void MainWindow::OpenCanonicalEntry() { inputDialog_.ShowCanonical(); }

void MainWindow::OpenLiteralEntry() { literalEntry_.Open(); }

void MainWindow::OpenFunctionFile() {
  OpenFunctionAfterAsking([this] { files_.OpenFunction(); });
}

void MainWindow::OpenFunctionAfterAsking(const std::function<void()>& open) {
  FunctionDocument& f = document_;
  FileCommands& files = files_;
  // The open runs at once for an unmodified function; otherwise only after No or a successful
  // save.
  if (!f.FunctionModified ||
      AskToSave(
          ui_,
          Arg(Translate("velkarn::MainWindow", "Save changes to \"%1\" before closing?"),
              NameForQuestion(f.FunctionFileName)),
          Translate("velkarn::MainWindow", "Save"), [&files] { files.SaveFunction(); },
          [&f] { return f.FunctionSaveOk && !f.FunctionModified; })) {
    open();
  }
}

void MainWindow::ReopenFunctionEntry() {
  // The entry dialog of the document's representation is reopened; with no representation nothing
  // opens.
  switch (document_.Representation) {
    case RepDecimal:
      OpenCanonicalEntry();
      break;
    case RepLiteral:
      OpenLiteralEntry();
      break;
    case RepNone:
      break;
  }
}

void MainWindow::SaveFunctionFile() { files_.SaveFunction(); }

void MainWindow::SaveFunctionFileAs() { files_.SaveFunctionAs(); }

void MainWindow::OpenProjectFile() {
  OpenProjectAfterAsking([this] { files_.OpenProject(); });
}

void MainWindow::OpenProjectAfterAsking(const std::function<void()>& open) {
  FunctionDocument& f = document_;
  FileCommands& files = files_;
  // ProjectHasFile is cleared before the question, so it stays false even when the command is
  // cancelled.
  f.ProjectHasFile = false;
  if (!f.ProjectModified) {
    open();
  } else if (AskToSave(
                 ui_,
                 Arg(Translate("velkarn::MainWindow",
                               "Save changes to the project \"%1\" before closing?"),
                     NameForQuestion(f.ProjectFileName)),
                 Translate("velkarn::MainWindow", "Save project?"),
                 [&files] { files.SaveProject(); },
                 [&f] { return f.ProjectSaveOk && !f.ProjectModified; })) {
    f.ProjectModified = false;  // answered No: the changes are given up
    open();
  }
}

namespace {

void SavingNotice(platform::Ui& ui) {
  ui.MessageBox(
      Translate("velkarn::MainWindow",
                "Selected option enables you to save function and design structure definitions "
                "only.\r\nIf you want to obtain file in WMF format use the \"Export diagram\" "
                "option!"),
      Translate("velkarn::MainWindow", "Information"), platform::Icon::None, platform::Buttons::Ok);
}

}  // namespace

void MainWindow::SaveProjectFile() {
  // Both project saves show the information note first; SaveProjectWithoutNotice goes straight to
  // SaveProjectAs.
  SavingNotice(ui_);
  files_.SaveProject();
}

void MainWindow::SaveProjectFileAs() {
  SavingNotice(ui_);
  files_.SaveProjectAs();
}

void MainWindow::SaveProjectWithoutNotice() { files_.SaveProjectAs(); }

// Closing is allowed outright when nothing is modified; a modified project hides the function's
// question, as in StartNewProject.
bool MainWindow::MayClose() {
  FunctionDocument& f = document_;
  FileCommands& files = files_;
  if (f.ProjectModified) {
    return AskToSave(
        ui_,
        Arg(Translate("velkarn::MainWindow", "Save changes to the project \"%1\" before closing?"),
            NameForQuestion(f.ProjectFileName)),
        Translate("velkarn::MainWindow", "Close"), [&files] { files.SaveProjectAs(); },
        [&f] { return f.ProjectSaveOk && !f.ProjectModified; });
  }
  if (f.FunctionModified) {
    return AskToSave(
        ui_,
        Arg(Translate("velkarn::MainWindow",
                      "Save changes to the function definition \"%1\" before closing?"),
            NameForQuestion(f.FunctionFileName)),
        Translate("velkarn::MainWindow", "Close"), [&files] { files.SaveFunctionAs(); },
        [&f] { return f.FunctionSaveOk && !f.FunctionModified; });
  }
  return true;
}

}  // namespace velkarn
