#include "velkarn/windows/program_parts.h"

namespace velkarn {

ProgramParts::ProgramParts(platform::Ui& ui, platform::Clock& clock)
    : forms{&ui, &clock}, aboutBox(ui, [this] { mainWindow.ShowHelp(); }), compareDialog(ui) {
  forms.diagramEngine = &diagramEngine;
  forms.progressDialog = &progressDialog;
  files.RunRealization = [this] { mainWindow.RunRealization(); };
  mainWindow.Comparison = &compareDialog;
  aboutBox.FormCreate();
}

}  // namespace velkarn
