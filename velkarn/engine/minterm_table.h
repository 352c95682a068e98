#pragma once

#include <string>

#include "velkarn/engine/cover.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

// A text read leniently, as the literal expansion takes whatever it is given: every
// "+" ends a product (an empty one is the constant-1 product), the literals are the
// tokens of SplitProduct that name x0 to x9, anything else is ignored, and a variable
// named both ways is complemented. "x2~x2x17+" is ~x2 and the constant-1 product.
Cover ReadSumLeniently(const std::string& text);

// The term table of a cover over the variables it uses, every row a minterm: columns
// from the highest variable down, unused ones dropped, every "-" split into "0" and "1",
// each minterm once.
TermTable BuildMintermTable(const Cover& cover);

}  // namespace velkarn::engine
