/*
 * Keeps the variable names of the function definition and converts term numbers into bit widths,
 * complement masks and product text over x9 .. x0.
 */
#include "velkarn/function/function_model.h"

namespace velkarn {

void SFunctionDef::ClearVariableNames() {
  VariableNames.fill(std::string());
  VariableNameCount = 0;
}

void SFunctionDef::AddVariableName(const std::string& name) {
  if (VariableNameCount >= static_cast<int>(VariableNames.size())) return;
  VariableNames[VariableNameCount++] = name;
}

// Gives the smallest n in 1 .. 10 with value < 2^n: 5 gives 3, 0 gives 1, and anything above 1023
// gives -1.
int BitsNeeded(int value) {
  for (int n = 1; n <= 10; ++n) {
    if (value < (1 << n)) return n;
  }
  return -1;
}

// Complement within n bits: value 5 with n 3 gives 7 - 5 = 2.
int NegativeMask(int value, int n) { return ((1 << n) - 1) - value; }

// Writes each bit set in exactly one mask, from x9 down. Example: posMask 5 and negMask 2 give
// "x2~x1x0".
std::string TermTextByIndex(int posMask, int negMask) {
  std::string text;
  for (int bit = 9; bit >= 0; --bit) {
    bool pos = (posMask >> bit) & 1;
    bool neg = (negMask >> bit) & 1;
    if (pos == neg) continue;
    if (neg) text += '~';
    text += 'x';
    text += static_cast<char>('0' + bit);
  }
  return text;
}

}  // namespace velkarn
