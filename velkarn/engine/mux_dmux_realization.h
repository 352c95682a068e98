#pragma once

#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

// Whether a multiplexer of aM and a demultiplexer of aD address inputs can share the
// v variables of a function: each 1 to 4, together all of them.
bool MdSizesFit(int muxInputs, int dmuxInputs, int variables);

// One multiplexer on the aM most frequent variables whose inputs needing more than a
// literal are each driven by a group of outputs of one demultiplexer on the other aD
// variables. `work` is the term table (TermTable), `copy` keeps the whole table
// while `work` holds each group's sub-table (FullTermTable). Records MdMux, MdDmux,
// Dmux and the output groups. Throws std::invalid_argument when the sizes do not fit.
void RealizeMuxAndDmux(StringGrid& work, StringGrid& copy, Circuit& model, const std::string& text,
                       int muxInputs, int dmuxInputs);

// The multiplexer half on a table prepared with aM address inputs: the data-input
// functions as labels, no groups, no select labels yet.
void BuildMdMux(const StringGrid& table, Circuit& model, int muxInputs);

}  // namespace velkarn::engine
