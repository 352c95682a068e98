#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velkarn {
struct FunctionDocument;
}

namespace velkarn::cli {

// The terms of the three groups as typed on the command line: decimal terms
// separated by commas.
struct MinimizeOptions {
  std::string ones;
  std::string zeros;
  std::string dontCares;
};

// Enters the terms as the canonical entry's Add does (same checks, same
// messages on `err`), minimizes as its OK does and writes the minimized text as one line on
// `out`. Returns the exit status: 0, or 2 when a term is refused. With `result`, the
// entered function (its three groups and text) is copied there, e.g. to be saved.
int RunMinimize(const MinimizeOptions& options, std::ostream& out, std::ostream& err,
                FunctionDocument* result = nullptr);

// Minimizes an entered canonical or literal function into its text, as the entries'
// OK does; the run's messages go to `err`.
void MinimizeEntered(FunctionDocument& function, std::ostream& err);

// Adds "--ones LIST [--zeros LIST] [--dc LIST]" to a command that takes a canonical
// function (minimize, realize, verify).
void AddCanonicalOptions(CLI::App& command, MinimizeOptions& options);

// Registers "minimize --ones LIST [--zeros LIST] [--dc LIST]".
void AddMinimizeCommand(CLI::App& app);

}  // namespace velkarn::cli
