#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/design.h"

namespace velkarn {

// Which records of the model hold the circuit.
enum class CircuitKind { ElementList, Demultiplexer, MuxAndDmux };

CircuitKind CircuitKindOf(StructureKind structure);

// A recorded circuit that cannot be evaluated: an input with a text but no source, a
// source that is not an earlier element, counts past the storage.
class CircuitFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The circuit's output with xk = bit k of `assignment`: multiplexers select by their
// select labels (entry 0 the most significant bit), gates combine their first
// InputCount inputs, inversions apply to inputs and outputs, the demultiplexer's OR
// is negated when not Direct, and a multiplexer input of the other structure may be
// driven by a group of demultiplexer outputs.
bool EvaluateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment);

// The first combination, in increasing order of the variables read as a binary number
// (the highest variable the most significant), where circuit and function differ.
struct CircuitMismatch {
  unsigned Assignment = 0;
  unsigned Variables = 0;  // bit k: xk is among the enumerated variables
  bool Circuit = false;
  bool Function = false;
};

// Compares the circuit with the function text over every combination of the variables
// that either names. Throws CircuitFault for a circuit that cannot be evaluated and
// std::invalid_argument for a function text that is not a sum of products.
std::optional<CircuitMismatch> VerifyCircuit(const Circuit& model, CircuitKind kind,
                                             const std::string& functionText);

// "x3=1 x1=0 x0=1: circuit 0, function 1"
std::string DescribeMismatch(const CircuitMismatch& mismatch);

}  // namespace velkarn
