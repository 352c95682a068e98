#pragma once

#include <optional>

namespace CLI {
class App;
}

namespace platform::console {

// Parses the command line. For --help, --version and a usage error it writes what CLI11
// writes (the help and the version through std::cout's buffer, so that a failed write
// is reported with its reason by FinishStandardOutput) and gives the exit status; for a
// command line to run, nothing.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace platform::console
