#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velkarn/engine/cube.h"

namespace velkarn::engine {

// Writes a cube as a product text, the writer of product terms (TermTextByIndex writes
// the canonical names the same way on a faster path): the literals of bits width - 1
// down to 0, each "~" when complemented, then its name, `name(bit)`. A bit in both masks
// or in neither is no literal; a literal whose name the caller cannot give (`name`
// returns nullopt) is left out.
template <typename Name>
std::string WriteProduct(const Cube& cube, int width, Name&& name) {
  std::string text;
  for (int bit = width - 1; bit >= 0; --bit) {
    // Written as a mask test: GCC 12 at -O2 drops the complemented literals when both
    // flags are read as shifted bits.
    const unsigned mask = 1u << bit;
    const bool positive = (cube.PosMask & mask) != 0;
    const bool negative = (cube.NegMask & mask) != 0;
    if (positive == negative) continue;
    const std::optional<std::string_view> literal = name(bit);
    if (!literal) continue;
    if (negative) text += '~';
    text += *literal;
  }
  return text;
}

// "x9~x7x3~x0" for PosMask bits 9 and 3 and NegMask bits 7 and 0; empty without literals.
std::string TermTextByIndex(int posMask, int negMask);

}  // namespace velkarn::engine
