#pragma once

#include <iosfwd>
#include <string>

#include "velkarn/cli/realize_command.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

struct CompareOptions {
  RealizeOptions function;  // the function options of realize; its structure unused
  // The cost that marks the cheapest rows: one of the JSON keys multiplexers,
  // demultiplexers, gates, inverters, element_inputs, depth, packages.
  std::string cheapest = "packages";
  bool json = false;
};

// Realizes the function in every design the design dialog offers and prints one row
// per design with its cost, the cheapest rows marked "*" (--json: a list of objects).
// Returns 0; 2 when the function is refused or constant (the message on `err`).
int RunCompare(const CompareOptions& options, std::ostream& out, std::ostream& err);

// Registers "compare".
void AddCompareCommand(CLI::App& app);

}  // namespace velkarn::cli
