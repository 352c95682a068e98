#pragma once

#include <optional>
#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/design.h"
#include "velkarn/engine/notice.h"

namespace velkarn::engine {

enum class RealizationOutcome {
  Realized,
  NoFunction,        // an empty text: nothing to realize
  ConstantFunction,  // a constant needs no circuit
  Refused,           // a text that is no sum of products, or a design that does not fit it
};

// A realized cover: the circuit, and the design as it was realized (a size larger than
// the cover's variables is lowered, also when the circuit is then refused).
struct Realization {
  RealizationOutcome outcome = RealizationOutcome::Refused;
  Circuit circuit;
  Design design;
  std::string structureName;  // "Multiplexer", "Demultiplexer" ... when realized
  Notices messages;           // the refusal, or that the circuit outgrew the diagram
};

// No product, or one without literals: the constant 0 or 1. A product that names a
// variable both ways is never 1 and counts as none.
bool IsConstant(const Cover& cover);

// Realizes the cover in the design's structure. A constant needs no circuit and is
// refused with the message the window shows for it; a refused circuit is left empty.
Realization Realize(const Cover& cover, const Design& design);

// A function text read as the cover to realize: the text a window shows, typed,
// minimized or opened with a project, which can hold anything. Without a cover,
// `refusal` says why: there is no text, or it is no sum of products.
struct CoverReading {
  std::optional<Cover> cover;
  RealizationOutcome refusal = RealizationOutcome::Refused;
  Notices messages;
};
CoverReading ReadCoverToRealize(const std::string& text);

// Realizes the cover read, or returns its refusal with the design unchanged.
Realization Realize(const CoverReading& reading, const Design& design);

}  // namespace velkarn::engine
