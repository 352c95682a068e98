#pragma once

#include <string>

namespace velkarn::testing {

// Parity of ten variables: 512 products of ten literals each, the longest function
// text a user meets.
inline std::string ParityOfTen() {
  std::string text;
  for (int value = 0; value < 1024; ++value) {
    if (__builtin_popcount(value) % 2 == 0) continue;
    if (!text.empty()) text += '+';
    for (int bit = 9; bit >= 0; --bit)
      text += ((value >> bit) & 1 ? "x" : "~x") + std::to_string(bit);
  }
  return text;
}

}  // namespace velkarn::testing
