#pragma once

#include <functional>
#include <vector>

#include "velkarn/document/function_document.h"

namespace velkarn {

// The number of variables the minimization works with. Canonical: the bits needed
// by the largest term of the three groups (0 when all are empty). Literal: the
// number of variable names.
int VariableWidth(const FunctionDocument& function);

// The value of a decimal store line; -1 when the line is not a decimal number
// (or does not fit an int).
int TermValue(const std::string& line);

// Adds to `zeros`, in ascending order of p, every p below marked.size() that is
// not marked, at the index after the leading lines whose value is smaller than
// p. `step` runs before each p; when it returns false the generation ends there.
void AddMissingZeros(TextList& zeros, const std::vector<char>& marked,
                     const std::function<bool()>& step);

}  // namespace velkarn
