#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/cube.h"

namespace velkarn::engine {

// What makes a text no sum of products, with the values its message names (positions
// count from 1): the character and its position, a position, or the term.
enum class SumFault {
  None,
  EmptyText,
  EmptyTerm,              // position
  UnexpectedCharacter,    // character, position
  MissingVariableNumber,  // position of the "x"
  UnfinishedLiteral,      // position of the "~"
  VariableBothWays,       // the term
};

// A function text read strictly: "0", "1", or terms joined by "+", each a run of
// "xN" and "~xN" with one digit N, split by SplitProduct. `Fault` says what is wrong
// when it is not one, at the first wrong character; a product naming a variable both
// ways is refused too (the term table would realize it as the negated literal). After
// a fault, Products holds the terms before the faulty one and Variables every variable
// read up to the fault.
struct ParsedSum {
  std::vector<Cube> Products;  // "0" has none, "1" one without literals
  unsigned Variables = 0;      // bit k: xk is named
  std::string Fault;           // empty when the text is well formed
  SumFault FaultKind = SumFault::None;
  std::vector<std::string> FaultValues;

  bool Ok() const { return Fault.empty(); }
};

ParsedSum ParseSumOfProducts(const std::string& text);

// The value of the sum with xk = bit k of `assignment`.
bool EvaluateSum(const std::vector<Cube>& products, unsigned assignment);

}  // namespace velkarn::engine
