#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

// The term table of a literal text over the variables it uses, every row a
// minterm: columns from the highest variable down, unused ones dropped, every
// "-" split into "0" and "1". Returns the variable names, column order.
std::vector<std::string> BuildMintermTable(const std::string& text, StringGrid& table,
                                           StringGrid& scratch);

}  // namespace velkarn::engine
