#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "velkarn/diagram/karnaugh_drawing.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/karnaugh_map.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

// The Karnaugh map of an entered function with its cover's loops: the minimized cover, or
// with `exact` an exact minimum one searched for at most `timeLimit` seconds (when above
// 0). Nothing for a function of 0 or more than six variables.
std::optional<engine::KarnaughMap> MapOf(const FunctionDocument& function, bool exact,
                                         double timeLimit);

// The map as text: each map's rows under its columns' values, then each loop's product and
// terms; or with `json` one object {"variables", "cells": [{"term", "map", "row", "column",
// "value"}…], "loops": [{"product", "terms"}…]}.
void PrintMap(const FunctionDocument& function, const engine::KarnaughMap& map, bool json,
              std::ostream& out);

// Writes the drawn map to a picture file; 0, or 2 after the message on `err`. Only
// velkarn-render can draw: it installs the exporter, velkarn-cli hands every --export
// over to it.
using MapExporter = int (*)(const engine::KarnaughMap& map,
                            const diagram::MapDrawingOptions& options, const std::string& path,
                            std::ostream& err);
void SetMapExporter(MapExporter exporter);

// The drawing's texts: the variables' names and each loop's product in them.
diagram::MapDrawingOptions MapDrawingOptionsOf(const FunctionDocument& function,
                                               const engine::KarnaughMap& map);

// Registers "map (--ones/--zeros/--dc LIST | --literal TEXT | --pla FILE [--output O])
// [--exact] [--json] [--export OUT]".
void AddMapCommand(CLI::App& app);

}  // namespace velkarn::cli
