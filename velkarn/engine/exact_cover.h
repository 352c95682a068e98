#pragma once

#include <functional>
#include <vector>

#include "velkarn/engine/cube.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::engine {

// A covering problem: the Ones must each lie in a chosen prime; the Don't cares
// may lie in one or not. Combinations are distinct and below 2^variableCount.
struct CoverProblem {
  int variableCount = 0;
  std::vector<int> ones;
  std::vector<int> dontCares;
  std::vector<Cube> primes;
};

// The chosen primes, as indices into CoverProblem::primes and as cubes, both in
// the terms' printing order: fewest literals first; among equal counts, the
// term over the higher variables first (care mask descending), then the one
// with more positive literals (value descending). x2 + x1 + ~x1x0 is in order.
struct ExactCover {
  std::vector<int> chosen;
  std::vector<Cube> terms;
  int products = 0;
  int literals = 0;
  // True when no cover has fewer products, nor as many with fewer literals.
  bool proven = false;
  // No cover has fewer products than this; equals `products` when proven.
  int lowerBound = 0;
};

// The terms' printing order described at ExactCover.
bool PrintsBefore(const Cube& a, const Cube& b);

// The question the searches ask now and then: true stops them. Empty for a run
// nobody can stop, so that an unstoppable search asks nothing.
std::function<bool()> StopQuestion(RunProgress* progress);

// Told, during a search, the fewest products of a cover found so far and the
// lower bound proven so far, whenever the search of the largest part of the
// problem (searched last) moves on; its last call gives the final figures. A
// problem that needs no search is not reported.
using CoverReport = std::function<void(int products, int lowerBound)>;

// Among all covers of the Ones by the primes: one with the fewest products, and
// among those the fewest literals. `progress` is asked now and then whether to go on;
// stopped, the search gives the best cover found so far, not proven, with the lower
// bound known then. Throws std::invalid_argument
// when some One lies in no prime.
ExactCover FindExactCover(const CoverProblem& problem, RunProgress* progress = nullptr,
                          const CoverReport& report = {});

}  // namespace velkarn::engine
