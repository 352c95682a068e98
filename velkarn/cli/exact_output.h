#pragma once

#include <iosfwd>
#include <memory>

#include "velkarn/document/exact_minimization.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"
#include "velkarn/engine/run_progress.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

// "--exact": the minimized function's cover is replaced by an exact minimum one.
struct ExactOptions {
  bool exact = false;
  bool json = false;     // minimize: the cover's figures as one JSON object
  double timeLimit = 0;  // seconds the search may take; 0: until it is proven
};

// Adds "--exact [--time-limit SECONDS]" to a command, and with `json` "--json".
void AddExactOptions(CLI::App& command, ExactOptions& options, bool json);

// A run that asks to stop once `timeLimit` seconds (when above 0) have passed.
std::unique_ptr<engine::RunProgress> RunUntil(double timeLimit);

// Searches the minimized function's exact minimum cover, to the end, for at most
// `timeLimit` seconds (when above 0), or until Ctrl+C (SIGINT), and puts its text into
// FunctionText. When standard error is a terminal, the best cover and the lower bound
// are shown there while the search runs.
ExactMinimum FindExactMinimum(FunctionDocument& function, double timeLimit);

// The same on values: replaces `cover` (the ordinary minimization's) by the exact one
// and gives its figures.
ExactMinimum FindExactCover(const engine::Function& function, engine::Cover& cover,
                            double timeLimit);

// The cover's text as one line, or with `json` one object: {"text", "products",
// "literals", "proven", "lower_bound", "specified_products"}.
void PrintExactMinimum(const ExactMinimum& cover, bool json, std::ostream& out);

}  // namespace velkarn::cli
