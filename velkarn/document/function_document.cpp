/*
 * Keeps up to ten variable names with a count, dropping any extra name, and gives the bit width
 * and complement mask of a decimal term.
 */
#include "velkarn/document/function_document.h"

namespace velkarn {

void FunctionDocument::ClearVariableNames() {
  VariableNames.fill(std::string());
  VariableNameCount = 0;
}

void FunctionDocument::AddVariableName(const std::string& name) {
  if (VariableNameCount >= static_cast<int>(VariableNames.size())) return;
  VariableNames[VariableNameCount++] = name;
}

int BitsNeeded(int value) {
  for (int n = 1; n <= 10; ++n) {
    if (value < (1 << n)) return n;
  }
  return -1;
}

// For example, 5 at width 4 gives 15 - 5 = 10, binary 1010.
int NegativeMask(int value, int n) { return ((1 << n) - 1) - value; }

}  // namespace velkarn
