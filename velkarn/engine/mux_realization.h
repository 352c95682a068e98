#pragma once

#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

// "0", "1" or a single literal: what a data input can carry without a source.
bool IsConstantOrLiteral(const std::string& function);

// The multiplexer element of a table prepared with A address inputs, before any
// input gets a source: SelectLabels are the headers of columns 0 to 3 (empty past
// the table), InputLabels[i] is the data-input function of address value i.
// Everything is read here, because a sub-circuit rebuilds the table.
Element StartMuxElement(const StringGrid& table, int addressInputs, int level);

// Realizes the text with a multiplexer of A address inputs at the given level,
// feeding every input that needs more than a literal from a sub-multiplexer;
// returns the Id of the element. The elements are recorded in post-order.
int RealizeMuxTree(StringGrid& table, Circuit& model, const std::string& text, int addressInputs,
                   int level);
// The element of a table already prepared with A address inputs (and its sub-trees).
int BuildMuxElement(StringGrid& table, Circuit& model, int addressInputs, int level);
// Whether one multiplexer of A address inputs realizes the text. Leaves the table
// prepared and records nothing.
bool SingleMuxSuffices(StringGrid& table, const std::string& text, int addressInputs);

}  // namespace velkarn::engine
