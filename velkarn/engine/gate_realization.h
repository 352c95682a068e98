#pragma once

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/design.h"

namespace velkarn::engine {

// Inputs of one gate.
inline constexpr int kGateInputs = 16;

// One multiplexer of A address inputs whose inputs that need more than a literal
// are driven by two-level networks of the family, gates of at most G inputs. The
// networks come first in the list (post-order), the multiplexer last; returns its Id.
int RealizeMuxWithGates(Circuit& model, const Cover& cover, int addressInputs, int gateInputs,
                        GateFamily family);

// The gate that produces the sum (an AND level for one product, an OR level over
// nested gates for several); returns its Id, or 0 for the constant-1 sum. A sum of
// more products than the gate has inputs spreads them round-robin over nested OR
// levels, so no sum is too long.
int BuildGateNetwork(Circuit& model, const Cover& sum, int level, int gateInputs,
                     GateFamily family);

}  // namespace velkarn::engine
