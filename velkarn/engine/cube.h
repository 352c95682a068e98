#pragma once

namespace velkarn::engine {

// The variables a function can have: x0 .. x9.
inline constexpr int kVariables = 10;

// A product term (a cube) as two masks over x0..x9: bit k of PosMask stands for xk, bit k
// of NegMask for ~xk; a variable in neither mask does not occur. x3~x1 is PosMask 0b1000,
// NegMask 0b0010; the cube without literals is the constant 1.
struct Cube {
  unsigned PosMask = 0;
  unsigned NegMask = 0;

  // The variables the cube fixes; a combination lies in the cube when it agrees there.
  unsigned Care() const { return PosMask | NegMask; }
  int Literals() const { return __builtin_popcount(Care()); }
  bool Contains(unsigned combination) const { return (combination & Care()) == PosMask; }
  bool operator==(const Cube&) const = default;
};

// The cube that fixes the variables of `care` to their values in `value`.
inline Cube CubeFromValueAndCare(unsigned value, unsigned care) {
  return {value & care, care & ~value};
}

}  // namespace velkarn::engine
