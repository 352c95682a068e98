/*
 * Drives the velkarn program's open and save commands through a fixture whose dialogs give
 * scripted answers, and drives the CLI open command with JSON output. CheckRoundTrip calls
 * OpenAndSave twice, so the first save's file is the second open's input. It then requires both
 * documents and both saved files to match.
 */
#include "tests/fuzz/velkarn_document.h"

#include <cstdio>
#include <sstream>

#include "tests/fuzz/fuzz_support.h"
#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/cli/open_command.h"

namespace fuzzing {

int OpenAsCli(const std::string& path, std::string& printed) {
  velkarn::cli::OpenOptions options;
  options.file = path;
  options.json = true;
  std::ostringstream out, err;
  // Error-stream text is collected but dropped; only standard output reaches the caller.
  const int status = velkarn::cli::RunOpen(options, out, err);
  printed = out.str();
  return status;
}

OpenAndSaveOutcome OpenAndSave(const std::string& from, const std::string& to, bool project) {
  velkarn::testing::ProgramFixture program;
  platform::testing::ScriptedUi& ui = program.ui;
  velkarn::FunctionDocument& function = program.function;
  velkarn::MainWindow& mainWindow = program.mainWindow;
  velkarn::DesignDialog& designDialog = program.designDialog;
  velkarn::FileCommands& files = program.files;
  // Clearing this hook keeps the open from running a realization.
  files.RunRealization = nullptr;
  // The scripted dialogs answer in turn: the open dialog gets `from` and the save dialog gets
  // `to`.
  ui.dialogAnswers = {from, to};
  OpenAndSaveOutcome outcome;
  if (project) {
    files.OpenProject();
    outcome.opened = function.ProjectHasFile;
  } else {
    files.OpenFunction();
    // A function open counts as successful when it raised no message.
    outcome.opened = ui.messages.empty();
  }
  if (!outcome.opened) return outcome;
  const velkarn::FunctionDocument& f = function;
  outcome.document = {f.Representation,
                      f.Ones,
                      f.Zeros,
                      f.DontCares,
                      f.FunctionText,
                      {},
                      mainWindow.Control(velkarn::MainControl::Realization).Enabled};
  if (project) outcome.document.design = designDialog.ChosenDesign;
  // Counting messages first lets the save be judged only by messages it adds itself, not by any
  // left over from the open.
  const std::size_t before = ui.messages.size();
  if (project) {
    files.SaveProjectAs();
    outcome.saved = f.ProjectSaveOk && ui.messages.size() == before;
  } else {
    files.SaveFunctionAs();
    outcome.saved = f.FunctionSaveOk && ui.messages.size() == before;
  }
  return outcome;
}

void CheckRoundTrip(const std::string& input, bool project) {
  const char* extension = project ? ".vkp" : ".vkf";
  const std::string in = ScratchPath(std::string("input") + extension);
  const std::string first = ScratchPath(std::string("first") + extension);
  const std::string second = ScratchPath(std::string("second") + extension);
  WriteBytes(in, input);
  // Earlier outputs are removed, so a save that writes nothing cannot leave an old file behind to
  // compare.
  std::remove(first.c_str());
  std::remove(second.c_str());
  const OpenAndSaveOutcome read = OpenAndSave(in, first, project);
  if (!read.opened) return;
  Require(read.saved, "a file that opens can be saved");
  const OpenAndSaveOutcome reread = OpenAndSave(first, second, project);
  Require(reread.opened && reread.saved, "a saved file opens and saves again");
  Require(reread.document == read.document, "a saved file reads back as the document saved");
  Require(ReadBytes(first) == ReadBytes(second), "saving what was read back gives the same bytes");
}

}  // namespace fuzzing
