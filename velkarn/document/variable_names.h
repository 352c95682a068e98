#pragma once

#include <string>
#include <vector>

#include "velkarn/document/function_document.h"

namespace velkarn {

// The name of each variable of the document's function by its bit: "x0", "x1", … for a
// function entered by its terms; a literal function's own names, VariableNames[0] being
// the most significant bit.
std::vector<std::string> VariableNamesByBit(const FunctionDocument& document);

}  // namespace velkarn
