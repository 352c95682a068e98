#pragma once

#include <iosfwd>

#include "velkarn/cli/cli_realization.h"
#include "velkarn/diagram/karnaugh_drawing.h"

namespace velkarn::cli {

// Draws the realized diagram at the zoom with the bundled fonts' metrics, as the main
// window's view does, and writes it (or the project page, its heading placed as the
// view's labels) through the diagram engine's export; 0, or 2 after its message.
int ExportWithQt(Realization& realization, const ExportOptions& options, std::ostream& err);

// Draws the map with the bundled fonts' metrics and writes it as Export diagram writes
// the diagram; 0, or 2 after its message.
int ExportMapWithQt(const engine::KarnaughMap& map, const diagram::MapDrawingOptions& options,
                    const std::string& path, std::ostream& err);

}  // namespace velkarn::cli
