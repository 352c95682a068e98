#include "velkarn/windows/program_parts.h"

namespace velkarn {

ProgramParts::ProgramParts(platform::Ui& ui, platform::Clock& clock)
    : ui(ui), clock(clock), aboutBox(ui, [this] { mainWindow.ShowHelp(); }) {
  files.RunRealization = [this] { mainWindow.RunRealization(); };
  aboutBox.FormCreate();
}

}  // namespace velkarn
