#pragma once

#include <string>

#include "velkarn/engine/string_grid.h"
#include "velkarn/windows/forms.h"

namespace velkarn {

// Expands a normalized literal text into Ones, its distinct minterms in
// ascending order over VariableNames (VariableNames[0] the most significant
// bit). Above 200 table rows the progress dialog shows the rows done. Returns 1
// when the user stopped it (FunctionText then gets back FunctionTextBackup), else 0.
int LiteralToCanonical(Forms& forms, const std::string& text);

}  // namespace velkarn
