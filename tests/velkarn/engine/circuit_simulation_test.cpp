/*
 * Checks the circuit simulator two ways. The first is end to end: random functions are minimized,
 * each cover is realized in every design, and the simulated output must match the function on
 * every One and Zero. The second uses hand-built circuits whose element, demultiplexer and group
 * nets are read back through CircuitValues::Value. SimulateCircuit takes the circuit, the kind
 * matching its structure and an assignment whose bit k is xk, and returns values that are looked
 * up by net afterwards.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/velkarn_designs.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"

namespace velkarn {
namespace {

using testing_support::AllDesigns;

// Ones typed -> cover -> circuit -> simulation, through the engine's values alone.
TEST(CircuitSimulation, SimulatedOutputEqualsTheFunctionInEveryStructure) {
  // A fixed seed keeps the drawn functions, and so any failure trace, the same on every run.
  std::mt19937 random(16);
  const std::vector<engine::Design> designs = AllDesigns();
  int checked = 0;
  for (int variables = 1; variables <= 6; ++variables) {
    for (int n = 0; n < 5; ++n) {
      // Each term a One, a Zero or a Don't care; the top one a One, so that the function
      // has `variables` inputs.
      engine::Function function{variables, {}, {}};
      for (int m = 0; m < function.TermCount(); ++m) {
        // random() % 3 draws 0 (left unlisted, so a Zero), 1 (a One) or 2 (a Don't care); only the
        // last term, 2^variables - 1, skips the draw.
        const int value = m == function.TermCount() - 1 ? 1 : static_cast<int>(random() % 3);
        if (value == 1) function.ones.push_back(m);
        if (value == 2) function.dontCares.push_back(m);
      }
      const engine::Minimized minimized = engine::Minimize(function);
      // Functions whose minimization ends any other way are skipped; only a Minimized cover goes
      // on to realization.
      if (minimized.end != engine::MinimizationEnd::Minimized) continue;
      SCOPED_TRACE(engine::WriteSumOfProducts(minimized.cover));
      for (const engine::Design& design : designs) {
        SCOPED_TRACE(::testing::Message()
                     << "structure " << design.Structure << " gates " << design.UseGates << "/"
                     << design.Gates << " sizes " << design.MuxAddressInputs << " "
                     << design.MdMuxAddressInputs << "+" << design.MdDmuxAddressInputs);
        const engine::Realization realization = engine::Realize(minimized.cover, design);
        // Designs that cannot realize this cover are skipped without counting, so only realized
        // circuits add to checked.
        if (realization.outcome != engine::RealizationOutcome::Realized) continue;
        ++checked;
        for (int m = 0; m < function.TermCount(); ++m) {
          const engine::Function::Value value = function.ValueAt(m);
          // A Don't care may simulate either way, so only Ones and Zeros are compared.
          if (value == engine::Function::Value::DontCare) continue;
          const engine::CircuitValues simulated = engine::SimulateCircuit(
              realization.circuit, engine::CircuitKindOf(design.Structure), m);
          ASSERT_EQ(simulated.F, value == engine::Function::Value::One) << "combination " << m;
          // The Function net and the F field are two ways of reading the output, and they must
          // agree.
          ASSERT_EQ(simulated.Value({engine::NetKind::Function}), simulated.F);
        }
      }
    }
  }
  // Requiring more than 300 realized pairs keeps the test from passing when nearly every function
  // or design is skipped.
  EXPECT_GT(checked, 300);
}

TEST(CircuitSimulation, ReportsEveryElementOutputBeforeAndAfterItsInverter) {
  // Element 1: NAND(x1, x0) with an output inverter, i.e. x1x0; element 2: a multiplexer
  // on x2 choosing ~x0 or element 1.
  engine::Circuit circuit;
  // Element 1 of the list is a NAND of x1 and x0 with OutputInverted set, so its gate value is the
  // NAND and its output is x1 AND x0.
  engine::Element gate;
  gate.Kind = engine::KindNand;
  gate.InputCount = 2;
  gate.InputLabels = {"x1", "x0"};
  gate.OutputInverted = 1;
  circuit.AddElement(gate);
  engine::Element mux;
  mux.SelectCount = 1;
  mux.InputCount = 2;
  mux.SelectLabels[0] = "x2";
  mux.InputLabels = {"~x0", "x1x0"};
  // InputSource[1] = 1 feeds mux input 1 from element 1's output instead of its label, which is
  // why the label x1x0 has no value of its own below.
  mux.InputSource[1] = 1;
  circuit.AddElement(mux);

  struct Case {
    unsigned assignment;
    bool gate, gateOutput, F;
  } cases[] = {
      {0b011, false, true, false}, {0b111, false, true, true}, {0b110, true, false, false}};
  for (const Case& c : cases) {
    const engine::CircuitValues v =
        engine::SimulateCircuit(circuit, engine::CircuitKind::ElementList, c.assignment);
    // ElementGates is indexed from 0 while ElementOutput nets are numbered from 1; both here mean
    // element 1, before and after its inverter.
    EXPECT_EQ(v.ElementGates[0], c.gate) << c.assignment;
    EXPECT_EQ(v.Value({engine::NetKind::ElementOutput, 1}), c.gateOutput) << c.assignment;
    EXPECT_EQ(v.Value({engine::NetKind::ElementOutput, 2}), c.F) << c.assignment;
    EXPECT_EQ(v.F, c.F) << c.assignment;
  }
  const engine::CircuitValues v =
      engine::SimulateCircuit(circuit, engine::CircuitKind::ElementList, 0b001);
  EXPECT_EQ(v.Value(engine::LabelNet("~x0")), false);
  EXPECT_EQ(v.Value(engine::LabelNet("x0")), true);
  EXPECT_EQ(v.Value(engine::LabelNet("1")), true);
  // Labels that are variables, their complements or the constant 1 have values. x1x0 names no
  // input, there is no element 3, and an element-list circuit has no demultiplexer, so each of
  // these gives nullopt.
  EXPECT_EQ(v.Value(engine::LabelNet("x1x0")), std::nullopt);
  EXPECT_EQ(v.Value({engine::NetKind::ElementOutput, 3}), std::nullopt);
  EXPECT_EQ(v.Value({engine::NetKind::DemultiplexerOutput, 0}), std::nullopt);
}

TEST(CircuitSimulation, DemultiplexerOutputsAreActiveLowAndGroupsCombineTheUsedOnes) {
  // x1 x0 select; the OR of outputs 1 and 2, inverted: F = x1 xnor x0.
  engine::Circuit circuit;
  circuit.Dmux.SelectCount = 2;
  circuit.Dmux.OutputCount = 4;
  circuit.Dmux.SelectLabels = {"x1", "x0"};
  // Used marks outputs 1 and 2 as feeding group 0; with Direct = 0 the group's result is inverted,
  // giving F true for a = 0 and 3.
  circuit.Dmux.Used = {0, 1, 1, 0};
  circuit.Dmux.Direct = 0;
  for (unsigned a = 0; a < 4; ++a) {
    const engine::CircuitValues v =
        engine::SimulateCircuit(circuit, engine::CircuitKind::Demultiplexer, a);
    EXPECT_EQ(v.SelectedOutput, static_cast<int>(a));
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(v.Value({engine::NetKind::DemultiplexerOutput, k}), k != static_cast<int>(a));
    // The group gate is true exactly when the selected output is one of the used ones, here a = 1
    // or 2.
    EXPECT_EQ(v.Value({engine::NetKind::GroupGate, 0}), a == 1 || a == 2);
    EXPECT_EQ(v.F, a == 0 || a == 3);
    EXPECT_EQ(v.Value({engine::NetKind::GroupOutput, 0}), v.F);
  }

  // The other structure: input 1 of a multiplexer on x2 driven by that group over x1 x0,
  // input 0 by the label x0.
  circuit.MdDmux = {2, 4, {"x1", "x0"}};
  circuit.MdMux.SelectCount = 1;
  circuit.MdMux.InputCount = 2;
  circuit.MdMux.SelectLabels[0] = "x2";
  circuit.MdMux.InputLabels = {"x0", "~x1x0+x1~x0"};
  // InputGroup[1] = 1 ties mux input 1 to the group that PushOutputGroup creates next, while input
  // 0 keeps its label x0.
  circuit.MdMux.InputGroup = {0, 1};
  circuit.SetDmux(circuit.Dmux);
  // SetDmux is given the demultiplexer configured above before the group is pushed, and the new
  // group must be numbered 1, the index InputGroup[1] uses.
  ASSERT_EQ(circuit.PushOutputGroup(), 1);
  const engine::CircuitValues v =
      engine::SimulateCircuit(circuit, engine::CircuitKind::MuxAndDmux, 0b110);
  EXPECT_EQ(v.SelectedOutput, 2);
  EXPECT_EQ(v.Value({engine::NetKind::GroupGate, 1}), true);
  EXPECT_EQ(v.Value({engine::NetKind::GroupOutput, 1}), false);
  EXPECT_EQ(v.F, false);
  EXPECT_EQ(engine::SimulateCircuit(circuit, engine::CircuitKind::MuxAndDmux, 0b011).F, true);
}

}  // namespace
}  // namespace velkarn
