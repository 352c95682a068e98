/*
 * Keeps a document's variable names and writes canonical product text. The names fill a fixed
 * array in the order added. BitsNeeded and NegativeMask derive widths and complement masks, and
 * TermTextByIndex prints literals from x9 down to x0.
 */
#include "velkarn/engine/function_document.h"

namespace velkarn {

void FunctionDocument::ClearVariableNames() {
  VariableNames.fill(std::string());
  VariableNameCount = 0;
}

void FunctionDocument::AddVariableName(const std::string& name) {
  // Names beyond the array's capacity are dropped without notice.
  if (VariableNameCount >= static_cast<int>(VariableNames.size())) return;
  VariableNames[VariableNameCount++] = name;
}

int BitsNeeded(int value) {
  for (int n = 1; n <= 10; ++n) {
    // Example: 5 needs 3 bits. Values of 1024 or more give -1.
    if (value < (1 << n)) return n;
  }
  return -1;
}

// Example: value 5 over 3 variables gives 7 - 5 = 2, marking x1 as the variable that is 0.
int NegativeMask(int value, int n) { return ((1 << n) - 1) - value; }

std::string TermTextByIndex(int posMask, int negMask) {
  // Written into a buffer: at most "~x9" for each of the ten variables.
  char buffer[30];
  int length = 0;
  for (int bit = 9; bit >= 0; --bit) {
    const int mask = 1 << bit;
    const bool positive = (posMask & mask) != 0;
    const bool negative = (negMask & mask) != 0;
    // A bit set in both masks or in neither gives no literal.
    if (positive == negative) continue;
    if (negative) buffer[length++] = '~';
    buffer[length++] = 'x';
    buffer[length++] = static_cast<char>('0' + bit);
  }
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace velkarn
