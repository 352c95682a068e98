#pragma once

#include <cstdint>
#include <string>

#include "rovelin/core/problem.h"

namespace rovelin {

// A term (a product) is a ones row r with a column subset s: it has a literal for every
// column that s takes, plain where row r holds 1 and negated where it holds 0.

// True when the term of ones row r and subset s covers row w of `table`: in every
// column the subset takes, the two rows agree.
bool TermCovers(const Problem& problem, int r, std::int64_t s, const Table& table, int w);

// The term's text: for each selected column from the left, " X" or "~X" followed by
// the element number n-1-c. Row 1010 with subset 1001 gives " X3~X0".
std::string TermText(const Problem& problem, int r, std::int64_t s);

}  // namespace rovelin
