#pragma once

#include <functional>

#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::engine {

// How a minimization ended.
enum class MinimizationEnd {
  NothingToMinimize,  // no Ones, no Don't cares
  Zero,               // no Ones: the cover is the constant 0
  Stopped,            // stopped while merging
  Failed,             // no cover
  One,                // every term is a One or a Don't care: the constant 1
  Minimized,          // a cover, largest implicants first
};

struct Minimized {
  MinimizationEnd end = MinimizationEnd::NothingToMinimize;
  Cover cover;
  Notices notices;  // in the order they are to be shown
};

// The ordinary minimization: the prime implicants by merging terms that differ in one
// variable, level by level, then the primes some One needs, smallest implicants first.
// More than 100 terms to merge show their progress on `progress` (none: nobody watches).
Minimized Minimize(const Function& function, RunProgress* progress = nullptr);

// Told the fewest products of a cover found so far and the products needed at least.
using ExactReport = std::function<void(int products, int lowerBound)>;

struct ExactResult {
  Cover cover;  // the exact cover, or `ordinary` as given when the search found no better
  bool replacedOrdinary = false;  // the cover is the search's own
  // True when no cover by prime implicants has fewer products, nor as many with fewer
  // literals; false after a stop, with the best cover found until then.
  bool proven = false;
  int lowerBound = 0;  // no cover has fewer products
  int ordinaryProducts = 0;
};

// A cover of the Ones with the fewest products and among those the fewest literals,
// starting from the `ordinary` cover that Minimize chose. Its products are written
// fewest literals first; among equal counts, the product over the higher variables
// first, then the one with more positive literals. `progress->KeepGoing()` is polled:
// false ends the search with the best cover so far. `report` hears the best product
// count (the ordinary cover's, until the search finds fewer) and the bound as they change.
ExactResult MinimizeExactly(const Function& function, const Cover& ordinary,
                            RunProgress* progress = nullptr, const ExactReport& report = {});

}  // namespace velkarn::engine
