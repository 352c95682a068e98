#pragma once

#include <iosfwd>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/all_minimal_covers.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

// "--all [--limit N]": every minimal cover instead of one.
struct CoverListOptions {
  bool all = false;
  int limit = engine::kMinimalCoversLimit;
};

// Adds "--all [--limit N]" to a command that has "--exact".
void AddCoverListOptions(CLI::App& command, CoverListOptions& options);

// Every minimal cover of the entered function, at most `limit`, searched for at most
// `timeLimit` seconds when above 0.
engine::MinimalCovers FindMinimalCovers(const FunctionDocument& function, int limit,
                                        double timeLimit);

// Each cover's text on a line of its own, or with `json` one object {"covers": [[product
// texts]…], "products", "literals", "complete", "proven"}; the products are written in the
// function's own variables. An incomplete list says on `err` how many covers it holds.
void PrintMinimalCovers(const FunctionDocument& function, const engine::MinimalCovers& all,
                        bool json, std::ostream& out, std::ostream& err);

}  // namespace velkarn::cli
