#pragma once

#include <vector>

#include "velkarn/engine/design.h"

namespace testing_support {

// Every design the design dialog offers: each structure in each size, the multiplexer
// with each gate family, and every pair of multiplexer-and-demultiplexer sizes.
inline std::vector<velkarn::engine::Design> AllDesigns() {
  namespace engine = velkarn::engine;
  std::vector<engine::Design> designs;
  for (int size = 1; size <= 4; ++size) {
    engine::Design mux;
    mux.MuxAddressInputs = size;
    designs.push_back(mux);
    for (engine::GateFamily family : {engine::NandOnly, engine::NorOnly, engine::AndOrNot}) {
      engine::Design gates = mux;
      gates.UseGates = true;
      gates.Gates = family;
      designs.push_back(gates);
    }
    engine::Design tree;
    tree.Structure = engine::MultiplexerTree;
    tree.TreeAddressInputs = size;
    designs.push_back(tree);
    engine::Design dmux;
    dmux.Structure = engine::Demultiplexer;
    dmux.DmuxAddressInputs = size;
    designs.push_back(dmux);
    for (int dmuxSize = 1; dmuxSize <= 4; ++dmuxSize) {
      engine::Design md;
      md.Structure = engine::MultiplexerAndDemultiplexer;
      md.MdMuxAddressInputs = size;
      md.MdDmuxAddressInputs = dmuxSize;
      designs.push_back(md);
    }
  }
  return designs;
}

}  // namespace testing_support
