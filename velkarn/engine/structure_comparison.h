#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/circuit_cost.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/design.h"
#include "velkarn/engine/notice.h"

namespace velkarn::engine {

// One structure and size of the design dialog, realized for the comparison.
struct ComparisonRow {
  Design Choice;  // the dialog's record that realizes this row
  bool Realizable = false;
  Notice Refusal;    // why it cannot be realized: the realization's message, as built
  CircuitCost Cost;  // of a realizable row
};

struct StructureComparison {
  std::vector<ComparisonRow> Rows;
  Notices Messages;  // why nothing could be compared: no function, a constant ...
};

// The designs the dialog offers for a function of `variables` variables, one per
// distinct circuit: the multiplexer, its three gate families and the tree with 1 up to
// `variables` address inputs (a larger size is lowered to that), the demultiplexer up
// to its largest size that fits, and every pair that shares the variables between a
// multiplexer and a demultiplexer (one refused entry when no pair can).
std::vector<Design> ComparedDesigns(int variables);

// Realizes the cover in every compared design and costs the circuits; a constant has
// no rows, only the message why.
StructureComparison CompareStructures(const Cover& cover);

// The design dialog's record `kept` after a compared design was chosen: the chosen
// structure with its size and gates; the other structures keep their own sizes, and a
// plain multiplexer keeps the gate family for the next time gates are used.
Design WithChosenDesign(Design kept, const Design& choice);

// The size of the design's structure as the dialog shows it (2, 4, 8 or 16: the
// multiplexer's of the mux-dmux pair), and the pair's demultiplexer size (else 0); 0
// for a size not chosen.
int StructureSize(const Design& design);
int PairedDmuxSize(const Design& design);

}  // namespace velkarn::engine
