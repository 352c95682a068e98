#include "velkarn/engine/product_text.h"

namespace velkarn::engine {

// The canonical names are written straight into a buffer rather than through
// WriteProduct: the minimization writes every product of its cover here, and the
// general writer made a run over 512 products about 70 µs (two thirds) slower.
std::string TermTextByIndex(int posMask, int negMask) {
  // At most "~x9" for each of the ten variables.
  char buffer[3 * kVariables];
  int length = 0;
  for (int bit = kVariables - 1; bit >= 0; --bit) {
    const int mask = 1 << bit;
    const bool positive = (posMask & mask) != 0;
    const bool negative = (negMask & mask) != 0;
    if (positive == negative) continue;
    if (negative) buffer[length++] = '~';
    buffer[length++] = 'x';
    buffer[length++] = static_cast<char>('0' + bit);
  }
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace velkarn::engine
