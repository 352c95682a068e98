#pragma once

#include <vector>

#include "velkarn/engine/design.h"

namespace testing_support {

// Every design the design dialog offers: each structure in each size, the multiplexer
// with each gate family, and every pair of multiplexer-and-demultiplexer sizes.
inline std::vector<velkarn::Design> AllDesigns() {
  using namespace velkarn;
  std::vector<Design> designs;
  for (int size = 1; size <= 4; ++size) {
    Design mux;
    mux.MuxAddressInputs = size;
    designs.push_back(mux);
    for (GateFamily family : {NandOnly, NorOnly, AndOrNot}) {
      Design gates = mux;
      gates.UseGates = true;
      gates.Gates = family;
      designs.push_back(gates);
    }
    Design tree;
    tree.Structure = MultiplexerTree;
    tree.TreeAddressInputs = size;
    designs.push_back(tree);
    Design dmux;
    dmux.Structure = Demultiplexer;
    dmux.DmuxAddressInputs = size;
    designs.push_back(dmux);
    for (int dmuxSize = 1; dmuxSize <= 4; ++dmuxSize) {
      Design md;
      md.Structure = MultiplexerAndDemultiplexer;
      md.MdMuxAddressInputs = size;
      md.MdDmuxAddressInputs = dmuxSize;
      designs.push_back(md);
    }
  }
  return designs;
}

}  // namespace testing_support
