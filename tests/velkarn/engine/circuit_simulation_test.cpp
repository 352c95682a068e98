#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"

namespace velkarn {
namespace {

// Every design the design dialog offers: each structure in each size, the multiplexer
// with each gate family, and every pair of multiplexer-and-demultiplexer sizes.
std::vector<Design> AllDesigns() {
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

// Ones typed -> cover -> circuit -> simulation, through the engine's values alone.
TEST(CircuitSimulation, SimulatedOutputEqualsTheFunctionInEveryStructure) {
  std::mt19937 random(16);
  const std::vector<Design> designs = AllDesigns();
  int checked = 0;
  for (int variables = 1; variables <= 6; ++variables) {
    for (int n = 0; n < 5; ++n) {
      // Each term a One, a Zero or a Don't care; the top one a One, so that the function
      // has `variables` inputs.
      engine::Function function{variables, {}, {}};
      for (int m = 0; m < function.TermCount(); ++m) {
        const int value = m == function.TermCount() - 1 ? 1 : static_cast<int>(random() % 3);
        if (value == 1) function.ones.push_back(m);
        if (value == 2) function.dontCares.push_back(m);
      }
      const engine::Minimized minimized = engine::Minimize(function);
      if (minimized.end != engine::MinimizationEnd::Minimized) continue;
      SCOPED_TRACE(engine::WriteSumOfProducts(minimized.cover));
      for (const Design& design : designs) {
        SCOPED_TRACE(::testing::Message()
                     << "structure " << design.Structure << " gates " << design.UseGates << "/"
                     << design.Gates << " sizes " << design.MuxAddressInputs << " "
                     << design.MdMuxAddressInputs << "+" << design.MdDmuxAddressInputs);
        const engine::Realization realization = engine::Realize(minimized.cover, design);
        if (realization.outcome != RealizationOutcome::Realized) continue;
        ++checked;
        for (int m = 0; m < function.TermCount(); ++m) {
          const engine::Function::Value value = function.ValueAt(m);
          if (value == engine::Function::Value::DontCare) continue;
          const CircuitValues simulated =
              SimulateCircuit(realization.circuit, CircuitKindOf(design.Structure), m);
          ASSERT_EQ(simulated.F, value == engine::Function::Value::One) << "combination " << m;
          ASSERT_EQ(simulated.Value({NetKind::Function}), simulated.F);
        }
      }
    }
  }
  EXPECT_GT(checked, 300);
}

TEST(CircuitSimulation, ReportsEveryElementOutputBeforeAndAfterItsInverter) {
  // Element 1: NAND(x1, x0) with an output inverter, i.e. x1x0; element 2: a multiplexer
  // on x2 choosing ~x0 or element 1.
  Circuit circuit;
  SElem gate;
  gate.Kind = KindNand;
  gate.InputCount = 2;
  gate.InputLabels = {"x1", "x0"};
  gate.OutputInverted = 1;
  circuit.AddElement(gate);
  SElem mux;
  mux.SelectCount = 1;
  mux.InputCount = 2;
  mux.SelectLabels[0] = "x2";
  mux.InputLabels = {"~x0", "x1x0"};
  mux.InputSource[1] = 1;
  circuit.AddElement(mux);

  struct Case {
    unsigned assignment;
    bool gate, gateOutput, F;
  } cases[] = {
      {0b011, false, true, false}, {0b111, false, true, true}, {0b110, true, false, false}};
  for (const Case& c : cases) {
    const CircuitValues v = SimulateCircuit(circuit, CircuitKind::ElementList, c.assignment);
    EXPECT_EQ(v.ElementGates[0], c.gate) << c.assignment;
    EXPECT_EQ(v.Value({NetKind::ElementOutput, 1}), c.gateOutput) << c.assignment;
    EXPECT_EQ(v.Value({NetKind::ElementOutput, 2}), c.F) << c.assignment;
    EXPECT_EQ(v.F, c.F) << c.assignment;
  }
  const CircuitValues v = SimulateCircuit(circuit, CircuitKind::ElementList, 0b001);
  EXPECT_EQ(v.Value(LabelNet("~x0")), false);
  EXPECT_EQ(v.Value(LabelNet("x0")), true);
  EXPECT_EQ(v.Value(LabelNet("1")), true);
  EXPECT_EQ(v.Value(LabelNet("x1x0")), std::nullopt);
  EXPECT_EQ(v.Value({NetKind::ElementOutput, 3}), std::nullopt);
  EXPECT_EQ(v.Value({NetKind::DemultiplexerOutput, 0}), std::nullopt);
}

TEST(CircuitSimulation, DemultiplexerOutputsAreActiveLowAndGroupsCombineTheUsedOnes) {
  // x1 x0 select; the OR of outputs 1 and 2, inverted: F = x1 xnor x0.
  Circuit circuit;
  circuit.Dmux.SelectCount = 2;
  circuit.Dmux.OutputCount = 4;
  circuit.Dmux.SelectLabels = {"x1", "x0"};
  circuit.Dmux.Used = {0, 1, 1, 0};
  circuit.Dmux.Direct = 0;
  for (unsigned a = 0; a < 4; ++a) {
    const CircuitValues v = SimulateCircuit(circuit, CircuitKind::Demultiplexer, a);
    EXPECT_EQ(v.SelectedOutput, static_cast<int>(a));
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(v.Value({NetKind::DemultiplexerOutput, k}), k != static_cast<int>(a));
    EXPECT_EQ(v.Value({NetKind::GroupGate, 0}), a == 1 || a == 2);
    EXPECT_EQ(v.F, a == 0 || a == 3);
    EXPECT_EQ(v.Value({NetKind::GroupOutput, 0}), v.F);
  }

  // The other structure: input 1 of a multiplexer on x2 driven by that group over x1 x0,
  // input 0 by the label x0.
  circuit.MdDmux = {2, 4, {"x1", "x0"}};
  circuit.MdMux.SelectCount = 1;
  circuit.MdMux.InputCount = 2;
  circuit.MdMux.SelectLabels[0] = "x2";
  circuit.MdMux.InputLabels = {"x0", "~x1x0+x1~x0"};
  circuit.MdMux.InputGroup = {0, 1};
  circuit.SetDmux(circuit.Dmux);
  ASSERT_EQ(circuit.PushOutputGroup(), 1);
  const CircuitValues v = SimulateCircuit(circuit, CircuitKind::MuxAndDmux, 0b110);
  EXPECT_EQ(v.SelectedOutput, 2);
  EXPECT_EQ(v.Value({NetKind::GroupGate, 1}), true);
  EXPECT_EQ(v.Value({NetKind::GroupOutput, 1}), false);
  EXPECT_EQ(v.F, false);
  EXPECT_EQ(SimulateCircuit(circuit, CircuitKind::MuxAndDmux, 0b011).F, true);
}

}  // namespace
}  // namespace velkarn
