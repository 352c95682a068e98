/*
 * Builds small fixed circuits of each structure into an engine::Circuit: a single multiplexer, a
 * multiplexer fed by gates, a demultiplexer, a shared multiplexer and demultiplexer with output
 * groups, and a complete multiplexer tree. SingleMultiplexer, MultiplexerWithGates and Tree clear
 * the element list first. Demultiplexer and MultiplexerAndDemultiplexer only set demultiplexer and
 * group parts, so callers clear elements themselves. In TreeNode a parent's InputSource takes the
 * value AddElement returns for its child.
 */
#pragma once

#include <string>

#include "velkarn/diagram/layout.h"
#include "velkarn/engine/circuit.h"

// Hand-built diagram models of every structure, for tests, pictures and benchmarks.
namespace velkarn::diagram::samples {

inline void SingleMultiplexer(engine::Circuit& model) {
  model.ClearElements();
  engine::Element mux;
  mux.SelectCount = 3;
  mux.InputCount = 8;
  mux.SelectLabels = {"x3", "x2", "x1"};
  mux.InputLabels = {"0", "1", "x0", "~x0", "x0", "1", "~x0", "0"};
  model.AddElement(mux);
}

// "NANDs only" gates for two data inputs of a multiplexer, one with three inputs.
inline void MultiplexerWithGates(engine::Circuit& model, int kind = engine::KindNand) {
  model.ClearElements();
  // One gate object is reused, so the second gate keeps Kind, Level and SelectCount and changes
  // only what is set after the first AddElement.
  engine::Element gate;
  gate.Kind = kind;
  gate.Level = 1;
  gate.SelectCount = 1;
  gate.InputCount = 2;
  gate.InputLabels = {"~x2", "~x1"};
  model.AddElement(gate);
  gate.InputCount = 3;
  gate.InputLabels = {"x2", "x1", "x0"};
  gate.OutputInverted = 1;
  model.AddElement(gate);
  engine::Element mux;
  mux.SelectCount = 2;
  mux.InputCount = 4;
  mux.SelectLabels = {"x4", "x3"};
  mux.InputLabels = {"x2+x1", "1", "x2x1x0", "~x0"};
  // Inputs 0 and 2 point at 1 and 2, the two gates added just before; inputs 1 and 3 keep their
  // default source and show their labels.
  mux.InputSource[0] = 1;
  mux.InputSource[2] = 2;
  model.AddElement(mux);
}

inline void Demultiplexer(engine::Circuit& model) {
  engine::OutputDemultiplexer dmux;
  dmux.SelectCount = 3;
  dmux.OutputCount = 8;
  dmux.Direct = 0;
  dmux.SelectLabels = {"x2", "x1", "x0"};
  dmux.Used[1] = dmux.Used[4] = dmux.Used[6] = 1;
  model.SetDmux(dmux);
}

inline void MultiplexerAndDemultiplexer(engine::Circuit& model) {
  engine::SharedDemultiplexer dmux;
  dmux.SelectCount = 2;
  dmux.OutputCount = 4;
  dmux.SelectLabels = {"x1", "x0"};
  model.SetMdDmux(dmux);
  model.ClearOutputGroups();
  engine::GroupMultiplexer mux;
  mux.SelectCount = 2;
  mux.InputCount = 4;
  mux.SelectLabels = {"x3", "x2"};
  mux.InputLabels = {"~x1", "x1x0+~x1~x0", "1", "x1~x0+x0"};
  engine::OutputDemultiplexer selection;
  selection.OutputCount = 4;
  // Each PushOutputGroup follows a SetDmux configured for that group; the value it returns is what
  // mux.InputGroup stores for data inputs 1 and 3.
  selection.Direct = 1;
  selection.Used[0] = selection.Used[3] = 1;
  model.SetDmux(selection);
  mux.InputGroup[1] = model.PushOutputGroup();
  selection.Direct = 0;
  // Used is reset so that the second group has only output 0 marked, not outputs 0 and 3 carried
  // over.
  selection.Used = {};
  selection.Used[0] = 1;
  model.SetDmux(selection);
  mux.InputGroup[3] = model.PushOutputGroup();
  model.SetMdMux(mux);
}

// A complete tree of two-input multiplexers, children before their parent (post-order):
// depth 9 gives 1023 elements, the largest tree of a 10-variable function.
inline int TreeNode(engine::Circuit& model, int level, int depth) {
  engine::Element mux;
  mux.SelectCount = 1;
  mux.InputCount = 2;
  mux.Level = level;
  // Select variables count down by level: with depth 2 the root selects on x9, its children on x8,
  // and the leaves on x7.
  mux.SelectLabels[0] = "x" + std::to_string(9 - level);
  // Only leaves get plain x0 / ~x0 inputs; inner inputs come from children.
  if (level == depth) {
    mux.InputLabels = {"x0", "~x0"};
  } else {
    for (int i = 0; i < 2; ++i) {
      // The children are added before the parent's own AddElement, which produces the post-order
      // numbering; Tree(m, 2) adds 7 elements.
      mux.InputSource[i] = TreeNode(model, level + 1, depth);
      mux.InputLabels[i] = "x" + std::to_string(8 - level) + "x0+~x1";
    }
  }
  return model.AddElement(mux);
}

inline void Tree(engine::Circuit& model, int depth) {
  model.ClearElements();
  TreeNode(model, 0, depth);
}

}  // namespace velkarn::diagram::samples
