#include "platform/console/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace platform::console {

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv,
                                    const UsageRefusal& refuse) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    if (refuse && !dynamic_cast<const CLI::Success*>(&error)) return refuse(error);
    // CLI11 ends the version with std::endl, whose flush would lose the reason of a
    // failed write before FinishStandardOutput could see it.
    std::ostringstream out;
    const int status = app.exit(error, out, std::cerr);
    std::cout << out.str();
    return status;
  }
}

}  // namespace platform::console
