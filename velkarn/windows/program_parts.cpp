/*
 * Completes the wiring the member initializers leave open: the about box's help action,
 * realization for file commands, and the main window's compare and progress dialogs.
 */
#include "velkarn/windows/program_parts.h"

namespace velkarn {

ProgramParts::ProgramParts(platform::Ui& ui, platform::Clock& clock)
    : ui(ui), clock(clock), aboutBox(ui, [this] { mainWindow.ShowHelp(); }), compareDialog(ui) {
  files.RunRealization = [this] { mainWindow.RunRealization(); };
  mainWindow.Comparison = &compareDialog;
  mainWindow.Progress = &progressDialog;
  aboutBox.Prepare();
}

}  // namespace velkarn
