#include "velkarn/windows/program_parts.h"

namespace velkarn {

ProgramParts::ProgramParts(platform::Ui& ui, platform::Clock& clock)
    : forms{&ui, &clock}, aboutBox(ui, [this] { mainWindow.ShowHelp(); }) {
  forms.diagramEngine = &diagramEngine;
  forms.progressDialog = &progressDialog;
  files.RunRealization = [this] { mainWindow.RunRealization(); };
  aboutBox.FormCreate();
}

}  // namespace velkarn
