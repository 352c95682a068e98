#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "velkarn/cli/cli_realization.h"
#include "velkarn/netlist/netlist_file.h"

namespace velkarn::cli {

using netlist::NetlistFormatOf;

// Writes the realized circuit as a netlist in the format of the path's extension, as
// --save writes: 0, or 2 after the refusal on `err`.
int SaveNetlist(const std::string& path, bool overwrite, const Realization& realization,
                std::ostream& err);

}  // namespace velkarn::cli
