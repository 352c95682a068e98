#include "tests/fuzz/velkarn_document.h"

#include <cstdio>
#include <sstream>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/cli/cli_windows.h"

namespace fuzzing {

OpenAndSaveOutcome OpenAndSave(const std::string& from, const std::string& to, bool project) {
  std::ostringstream err;
  velkarn::cli::CliWindows w(err);
  w.files.RunRealization = nullptr;
  w.ui.replaceFiles = true;
  w.ui.paths = {from, to};
  OpenAndSaveOutcome outcome;
  if (project) {
    w.files.OpenProject();
    outcome.opened = w.function.ProjectHasFile != 0;
  } else {
    w.files.OpenFunction();
    outcome.opened = w.ui.messageCount == 0;
  }
  if (!outcome.opened) return outcome;
  const velkarn::FunctionDocument& f = w.function;
  outcome.document = {f.Representation,           f.Ones, f.Zeros, f.DontCares, f.FunctionText, {},
                      w.form1.Realization.Enabled};
  if (project) outcome.document.design = w.form2.ChosenDesign;
  const int before = w.ui.messageCount;
  if (project) {
    w.files.SaveProjectAs();
    outcome.saved = f.ProjectSaveOk != 0 && w.ui.messageCount == before;
  } else {
    w.files.SaveFunctionAs();
    outcome.saved = f.FunctionSaveOk != 0 && w.ui.messageCount == before;
  }
  return outcome;
}

void CheckRoundTrip(const std::string& input, bool project) {
  const char* extension = project ? ".vkp" : ".vkf";
  const std::string in = ScratchPath(std::string("input") + extension);
  const std::string first = ScratchPath(std::string("first") + extension);
  const std::string second = ScratchPath(std::string("second") + extension);
  WriteBytes(in, input);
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
