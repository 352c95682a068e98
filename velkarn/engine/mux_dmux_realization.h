#pragma once

#include <vector>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

// Whether a multiplexer of aM and a demultiplexer of aD address inputs can share the
// v variables of a function: each 1 to 4, together all of them.
bool MdSizesFit(int muxInputs, int dmuxInputs, int variables);

// One multiplexer on the aM most frequent variables whose inputs needing more than a
// literal are each driven by a group of outputs of one demultiplexer on the other aD
// variables, each group realized from its own table of the rows of one address value.
// Records MdMux, MdDmux, Dmux and the output groups. Throws std::invalid_argument when
// the sizes do not fit.
void RealizeMuxAndDmux(Circuit& model, const Cover& cover, int muxInputs, int dmuxInputs);

// The multiplexer half on a table prepared with aM address inputs: `inputs` (the
// functions on its data inputs) as labels, no groups, no select labels yet.
void BuildMdMux(const TermTable& table, const std::vector<Cover>& inputs, Circuit& model,
                int muxInputs);

}  // namespace velkarn::engine
