#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/design.h"

namespace velkarn::cli {

// A function realized in a design: what a realization's output, its saved project and
// its diagram export read.
struct Realization {
  FunctionDocument function;
  engine::Design design;
  DiagramEngine diagram;      // the recorded circuit, and its drawing
  std::string structureName;  // as the main window names the structure
};

// How a diagram is exported: the file (its extension picks the format), whether an
// existing one is replaced, the grid unit, and the diagram alone or the project page
// with its heading.
struct ExportOptions {
  std::string path;
  bool overwrite = false;  // also --save's
  int zoom = 17;
  bool page = false;
  std::optional<unsigned> simulatedInputs;  // the diagram coloured for this combination
};

// Exports the realized diagram; 0, or 2 after the message on `err`. Exporting draws
// text and rasters, which only velkarn-render can: it installs the exporter,
// velkarn-cli hands every --export over to it.
using DiagramExporter = int (*)(Realization& realization, const ExportOptions& options,
                                std::ostream& err);
void SetDiagramExporter(DiagramExporter exporter);
int ExportDiagram(Realization& realization, const ExportOptions& options, std::ostream& err);

// The exit status of a refusal (the message is on standard error).
inline constexpr int kRefused = 2;

}  // namespace velkarn::cli
