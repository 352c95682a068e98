#pragma once

#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

// The multiplexer element of a table prepared with A address inputs, before any input
// gets a source: SelectLabels are the names of columns 0 to 3 (past the variables the
// address-value column's header, then empty), InputLabels[i] is `inputs[i]`, the
// function on data input i, written over the data columns.
Element StartMuxElement(const TermTable& table, const std::vector<Cover>& inputs, int addressInputs,
                        int level);

// Realizes the cover with a multiplexer of A address inputs at the given level,
// feeding every input that needs more than a literal from a sub-multiplexer;
// returns the Id of the element. The elements are recorded in post-order.
int RealizeMuxTree(Circuit& model, const Cover& cover, int addressInputs, int level);
// Whether one multiplexer of A address inputs realizes the cover. Records nothing.
bool SingleMuxSuffices(const Cover& cover, int addressInputs);

}  // namespace velkarn::engine
