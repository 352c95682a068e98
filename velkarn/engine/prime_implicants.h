#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "velkarn/engine/cube.h"

namespace velkarn::engine {

// Every prime implicant of the function of `variableCount` (0 to 10) variables
// whose Ones and Don't cares are given (distinct combinations, no overlap),
// including primes made only of Don't cares. The order is the minimizer's:
// level by level, fewest eliminated variables first. Nothing when `stop`
// answers true, which it is asked now and then.
std::optional<std::vector<Cube>> PrimeImplicants(int variableCount, const std::vector<int>& ones,
                                                 const std::vector<int>& dontCares,
                                                 const std::function<bool()>& stop = {});

}  // namespace velkarn::engine
