#pragma once

#include <functional>
#include <optional>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace platform::console {

// Parses the command line. For --help, --version and a usage error it writes what CLI11
// writes (the help and the version through std::cout's buffer, so that a failed write
// is reported with its reason by FinishStandardOutput) and gives the exit status; for a
// command line to run, nothing.
// `refuse`, when given, reports a usage error in the program's own words instead and gives
// its exit status.
using UsageRefusal = std::function<int(const CLI::ParseError& error)>;
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv,
                                    const UsageRefusal& refuse = {});

}  // namespace platform::console
