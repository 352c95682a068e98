#pragma once

#include <vector>

#include "velkarn/engine/cover.h"
#include "velkarn/engine/exact_cover.h"
#include "velkarn/engine/function.h"

namespace velkarn::engine {

// How many minimal covers a listing holds at most unless told otherwise.
inline constexpr int kMinimalCoversLimit = 1000;

// Every cover with the fewest products and, among those, the fewest literals: the exact
// search's own optimum. Each cover's products are in ExactCover's printing order (fewest
// literals first, then the product over the higher variables, then the one with more
// positive literals); the covers are in the order of their products compared one by one
// in that order, so over three variables {x2, ~x1x0} comes before {x1, ~x2x0}.
struct MinimalCovers {
  std::vector<Cover> covers;
  int products = 0;
  int literals = 0;
  // No cover has fewer products, nor as many with fewer literals: the exact search ended.
  bool proven = false;
  // Every cover of that cost is listed: the search ended and found no more than the limit.
  bool complete = false;
  // The search met more covers than the limit.
  bool moreThanLimit = false;
};

// Lists the covers of `function` of the exact search's optimum, at most `limit` of them.
// Past the limit, the list holds the first `limit` covers the search met (in the order
// above) and is not complete. `progress` is asked now and then whether to go on; a
// stopped search keeps the covers found so far, neither proven nor complete.
MinimalCovers FindAllMinimalCovers(const Function& function, int limit = kMinimalCoversLimit,
                                   RunProgress* progress = nullptr);

}  // namespace velkarn::engine
