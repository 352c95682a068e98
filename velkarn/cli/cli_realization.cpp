/*
 * Keeps the one diagram exporter a renderer installs and hands each export to it, refusing first
 * when it cannot go ahead.
 */
#include "velkarn/cli/cli_realization.h"

#include <ostream>

#include "velkarn/cli/cli_files.h"

namespace velkarn::cli {

namespace {
DiagramExporter g_exporter = nullptr;
}

void SetDiagramExporter(DiagramExporter exporter) { g_exporter = exporter; }

int ExportDiagram(Realization& realization, const ExportOptions& options, std::ostream& err) {
  if (g_exporter == nullptr) {
    err << "velkarn-cli: --export is written by velkarn-render, which was not started\n";
    return kRefused;
  }
  // The replace check runs before the exporter, so a refused overwrite never reaches drawing.
  if (!MayReplace(options.path, options.overwrite, err)) return kRefused;
  return g_exporter(realization, options, err);
}

}  // namespace velkarn::cli
