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

struct LiteralOptions {
  std::string text;
  bool noMinimize = false;
};

// Checks the text as the literal entry's OK does and, "Minimize" checked unless
// noMinimize, expands and minimizes a sum of products; writes the resulting function text as one
// line on `out`. A refusal's message goes to `err`. Returns the exit status: 0, or 2 when the text
// is refused. With `result`, the accepted function is copied there.
int RunLiteralMinimize(const LiteralOptions& options, std::ostream& out, std::ostream& err,
                       FunctionDocument* result = nullptr);

// Adds "--literal TEXT [--no-minimize]" to the minimize command, exclusive of
// the canonical term lists.
void AddLiteralOptions(CLI::App& minimize, LiteralOptions& options);

}  // namespace velkarn::cli
