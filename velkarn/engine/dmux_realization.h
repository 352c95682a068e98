#pragma once

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

// One demultiplexer with all A variables of the cover on its address inputs (A must
// be the cover's number of variables) and an OR of the outputs of its minterms, or
// the inverted OR of the others when those are fewer. Records Dmux.
void RealizeDemultiplexer(Circuit& model, const Cover& cover, int addressInputs);

// Moves the columns that no row uses to the right; the used ones keep their order
// (x9 first), so the most significant address input has the highest variable.
void OrderColumnsKeepingUsed(TermTable& table);

// Decides Direct and Used from a table whose rows are the distinct minterms over its A
// address columns, with their address values, and records them with SetDmux.
void ChooseDmuxOutputs(const TermTable& table, Circuit& model, int addressInputs);

}  // namespace velkarn::engine
