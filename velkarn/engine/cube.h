#pragma once

#include <cstdint>

namespace velkarn::engine {

// A product term as two masks over x0..x9: care holds the variables the term
// fixes, value their fixed values. Over three variables x2~x0 is care 101b,
// value 100b; x1, outside care, is eliminated.
struct Cube {
  std::uint16_t value = 0;
  std::uint16_t care = 0;

  int Literals() const { return __builtin_popcount(care); }
  bool Contains(int combination) const { return (combination & care) == value; }
  bool operator==(const Cube&) const = default;
};

}  // namespace velkarn::engine
