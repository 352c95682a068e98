#pragma once

#include "velkarn/cli/cli_windows.h"

namespace velkarn::cli {

// Draws the realized diagram at the zoom with the bundled fonts' metrics, as the main
// window's view does, and writes it (or the project page) through the diagram engine's
// export; 0, or 2 after its message.
int ExportWithQt(CliWindows& windows, const ExportOptions& options);

}  // namespace velkarn::cli
