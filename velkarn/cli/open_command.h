#pragma once

#include <iosfwd>
#include <string>

#include "velkarn/cli/cli_realization.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

struct OpenOptions {
  std::string file;  // a project when its name ends in ".vkp", else a function
  bool json = false;
  ExportOptions exportTo;
};

// Opens the file with the Open function or Open project command, whose dialog is
// answered with the file; a project is realized at once. Prints the function text,
// or with json the function (a function file) or the realized model (a project), or
// exports the project's diagram. Returns 0, or 2 after the command's message.
int RunOpen(const OpenOptions& options, std::ostream& out, std::ostream& err);

// Registers "open FILE [--json] [--export FILE [--zoom Z] [--page]]".
void AddOpenCommand(CLI::App& app);

}  // namespace velkarn::cli
