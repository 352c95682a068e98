#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_net.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/design.h"

namespace velkarn::engine {

// Which records of the model hold the circuit.
enum class CircuitKind { ElementList, Demultiplexer, MuxAndDmux };

CircuitKind CircuitKindOf(StructureKind structure);

// A recorded circuit that cannot be evaluated: an input with a text but no source, a
// source that is not an earlier element, counts past the storage.
class CircuitFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value of every wire of a circuit for one input combination.
struct CircuitValues {
  unsigned Assignment = 0;  // bit k: xk
  bool F = false;
  std::vector<bool> ElementOutputs;  // by Id - 1: after the output inverter
  std::vector<bool> ElementGates;    // by Id - 1: before it
  int SelectedOutput = -1;           // the demultiplexer's active output; -1 without one
  std::vector<bool> GroupGates;      // by group, 0 the Demultiplexer structure's: any used
                                     // output selected
  std::vector<bool> GroupOutputs;    // by group: the gate's value, negated when not Direct

  // The value on a net; none for NetKind::None and for a net the circuit does not have.
  std::optional<bool> Value(Net net) const;
};

// Simulates the circuit with xk = bit k of `assignment`: multiplexers select by their
// select labels (entry 0 the most significant bit), gates combine their first
// InputCount inputs, inversions apply to inputs and outputs, the demultiplexer's
// outputs are active low and the gate of a group is the OR of its used outputs' selection,
// negated when not Direct, and a multiplexer input of the other structure may be driven
// by a group. Every element is evaluated, in list order (children before parents).
CircuitValues SimulateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment);

// The variables the circuit reads (bit k: xk): select labels in use and literal inputs.
unsigned CircuitVariables(const Circuit& model, CircuitKind kind);

// The circuit's output F alone.
bool EvaluateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment);

// The first combination, in increasing order of the variables read as a binary number
// (the highest variable the most significant), where circuit and function differ.
struct CircuitMismatch {
  unsigned Assignment = 0;
  unsigned Variables = 0;  // bit k: xk is among the enumerated variables
  bool Circuit = false;
  bool Function = false;
};

// Compares the circuit with the function's cover over every combination of the variables
// that either names. Throws CircuitFault for a circuit that cannot be evaluated.
std::optional<CircuitMismatch> VerifyCircuit(const Circuit& model, CircuitKind kind,
                                             const Cover& function);

// "x3=1 x1=0 x0=1: circuit 0, function 1"
std::string DescribeMismatch(const CircuitMismatch& mismatch);

}  // namespace velkarn::engine
