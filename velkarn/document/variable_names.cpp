/*
 * Lists a function's variable names indexed by bit: a literal function's names are reversed so
 * that the last name becomes bit 0; otherwise x0 upward are generated up to the width.
 */
#include "velkarn/document/variable_names.h"

#include <algorithm>

#include "velkarn/document/zero_generation.h"

namespace velkarn {

std::vector<std::string> VariableNamesByBit(const FunctionDocument& document) {
  if (document.Representation == RepLiteral) {
    std::vector<std::string> names(document.VariableNames.begin(),
                                   document.VariableNames.begin() + document.VariableNameCount);
    std::reverse(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> names;
  for (int bit = 0; bit < std::max(0, VariableWidth(document)); ++bit) {
    names.push_back("x" + std::to_string(bit));
  }
  return names;
}

}  // namespace velkarn
