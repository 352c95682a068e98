#pragma once

#include <string>
#include <vector>

#include "velkarn/realization/string_grid.h"
#include "velkarn/shell/forms.h"

namespace velkarn {

// The term table of a literal text over the variables it uses, every row a
// minterm: columns from the highest variable down, unused ones dropped, every
// "-" split into "0" and "1". Returns the variable names, column order.
std::vector<std::string> BuildMintermTable(const std::string& text, StringGrid& table,
                                           StringGrid& scratch);

// Expands a normalized literal text into ListBox1, its distinct minterms in
// ascending order over VariableNames (VariableNames[0] the most significant
// bit). Above 200 table rows the progress dialog shows the rows done. Returns 1
// when the user stopped it (Edit2 then gets back Edit3tmp), else 0.
int LiteralToCanonical(Forms& forms, const std::string& text);

}  // namespace velkarn
