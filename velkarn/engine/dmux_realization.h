#pragma once

#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

// One demultiplexer with all A variables of the text on its address inputs (A must
// be the text's number of variables) and an OR of the outputs of its minterms, or
// the inverted OR of the others when those are fewer. Records Dmux.
void RealizeDemultiplexer(StringGrid& table, Circuit& model, const std::string& text,
                          int addressInputs);

// Moves the columns that no row uses to the right; the used ones keep their order
// (x9 first), so the most significant address input has the highest variable.
void OrderColumnsKeepingUsed(StringGrid& table);

// Decides Direct and Used from a table whose rows are the distinct minterms over A
// address columns (address values in the last column) and records them with SetDmux.
void ChooseDmuxOutputs(const StringGrid& table, Circuit& model, int addressInputs);

}  // namespace velkarn::engine
