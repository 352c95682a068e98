#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rovelin/core/problem.h"

namespace rovelin {

// A prime implicant of the whole function: the term of a ones row over a set of columns
// (a mask laid out as ColumnSubsets' masks) that covers no zeros row, while no term over
// fewer of those columns does. Every other combination counts as a don't care.
struct PrimeTerm {
  int onesRow = 0;
  std::uint64_t columns = 0;
};

// The smallest sum of products of the function: the fewest products that cover every
// ones row, and among those the fewest literals, chosen among all its prime implicants,
// not only those the method finds row by row.
struct SmallestCover {
  std::vector<PrimeTerm> terms;  // ordered by the first ones row each covers
  int literals = 0;
};

// Nothing when the primes or the search outgrow a fixed budget (a table far larger than
// a lesson's), so that the answer always comes at once. The rows must not repeat.
std::optional<SmallestCover> FindSmallestCover(const Problem& problem);
// The smallest cover when it beats a cover of `products` products and `literals`
// literals (fewer products, or as many with fewer literals); nothing otherwise.
std::optional<SmallestCover> FindSmallerCover(const Problem& problem, int products, int literals);

}  // namespace rovelin
