#pragma once

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/design.h"
#include "velkarn/engine/design_realization.h"

namespace velkarn::engine {

// A realized cover: the circuit, and the design as it was realized (a size larger than
// the cover's variables is lowered).
struct Realization {
  RealizationOutcome outcome = RealizationOutcome::Refused;
  Circuit circuit;
  Design design;
  std::string structureName;  // "Multiplexer", "Demultiplexer" ... when realized
  Notices messages;           // the refusal, or that the circuit outgrew the diagram
};

// Realizes the cover in the design's structure. A constant needs no circuit and is
// refused with the message the window shows for it.
Realization Realize(const Cover& cover, const Design& design);

}  // namespace velkarn::engine
