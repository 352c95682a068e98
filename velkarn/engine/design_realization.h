#pragma once

#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/design.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

enum class RealizationOutcome {
  Realized,
  NoFunction,        // an empty text: nothing to realize
  ConstantFunction,  // a constant needs no circuit
  Refused,           // a text that is no sum of products, or a design that does not fit it
};

struct RealizationResult {
  RealizationOutcome Outcome = RealizationOutcome::Refused;
  std::string StructureName;  // of a realized circuit: "Multiplexer", "Demultiplexer" ...
  Notices Messages;           // the reason when not realized
};

// Realizes the function text in the design's structure, recording the circuit. A size
// larger than the function's variables is lowered in `design` too, so that the design
// dialog shows it next time. A refused circuit leaves the model empty. `termTable` is the
// run's term table, `fullTable` keeps the whole table while a sub-table of it is worked on;
// the caller keeps them between runs so that their storage is reused.
RealizationResult RealizeDesign(const std::string& text, Design& design, Circuit& circuit,
                                StringGrid& termTable, StringGrid& fullTable);

}  // namespace velkarn::engine
