#pragma once

#include <optional>
#include <vector>

#include "velkarn/engine/cube.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::engine {

// Every prime implicant of the function of `variableCount` (0 to 10) variables
// whose Ones and Don't cares are given (distinct combinations, no overlap),
// including primes made only of Don't cares. The order is the minimizer's:
// level by level, fewest eliminated variables first. Nothing when the run is
// stopped: `progress` is asked now and then whether to go on.
std::optional<std::vector<Cube>> PrimeImplicants(int variableCount, const std::vector<int>& ones,
                                                 const std::vector<int>& dontCares,
                                                 RunProgress* progress = nullptr);

}  // namespace velkarn::engine
