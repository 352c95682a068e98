#pragma once

#include <vector>

#include "rovelin/core/coverage_lists.h"

namespace rovelin {

// How many minimal sets a listing holds at most.
inline constexpr int kMinimalChoicesLimit = 100;

// The sets of implicants of the smallest size that cover every ones row: the method's
// solution and every other choice as small.
struct MinimalChoices {
  std::vector<std::vector<int>> sets;  // implicant numbers ascending; sets in that order
  bool more = false;                   // past the limit, some sets are not listed
};

// Every set of `size` implicants among the numbers 1..count that covers each row of
// `coverage` (no smaller set does), at most `limit`, each in increasing numbers and the
// sets in lexicographic order of their numbers. Past the limit the sets listed are the
// first met, sorted the same way.
MinimalChoices EveryMinimalChoice(const CoverageLists& coverage, int count, int size,
                                  int limit = kMinimalChoicesLimit);

}  // namespace rovelin
