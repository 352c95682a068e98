/*
 * Checks the circuit simulator on built models. It evaluates single gates over their truth tables
 * and compares realized demultiplexer, mux-and-dmux and mux-tree circuits with their functions,
 * where a mismatch is the first differing input combination. It also shows that sources that are
 * missing or point at the element itself raise a fault, and that layout placement keeps the
 * function. Models are built by the realization entry points first and are sometimes altered
 * afterwards to force a mismatch or a fault.
 */
#include "velkarn/engine/circuit_simulator.h"

#include <gtest/gtest.h>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/gate_realization.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/mux_realization.h"

namespace velkarn {
namespace {

// x1 on input 0 and x0 on input 1 of one gate.
engine::Element TwoInputGate(int kind, int outputInverted, int invertFirst) {
  engine::Element gate;
  gate.Kind = kind;
  gate.SelectCount = 1;
  gate.InputCount = 2;
  gate.InputLabels[0] = "x1";
  gate.InputLabels[1] = "x0";
  // invertFirst inverts only input 0, which carries x1, so AND with it set gives ~x1x0: true only
  // at a=1, hence "0100".
  gate.InputInverted[0] = invertFirst;
  gate.OutputInverted = outputInverted;
  return gate;
}

TEST(CircuitSimulatorTest, GatesCombineTheirInputsWithTheirInversions) {
  struct Case {
    int kind, outputInverted, invertFirst;
    const char* truth;  // outputs for x1x0 = 00, 01, 10, 11
  } cases[] = {
      {engine::KindAnd, 0, 0, "0001"},  {engine::KindOr, 0, 0, "0111"},
      {engine::KindNand, 0, 0, "1110"}, {engine::KindNor, 0, 0, "1000"},
      {engine::KindNand, 1, 0, "0001"}, {engine::KindNor, 1, 0, "0111"},
      {engine::KindAnd, 0, 1, "0100"},  {engine::KindOr, 1, 1, "0010"},
  };
  for (const Case& c : cases) {
    engine::Circuit model;
    model.AddElement(TwoInputGate(c.kind, c.outputInverted, c.invertFirst));
    std::string truth;
    // Bit 1 of a is x1 and bit 0 is x0, matching the truth-string order; for example a=2 is x1=1,
    // x0=0.
    for (unsigned a = 0; a < 4; ++a)
      truth += engine::EvaluateCircuit(model, engine::CircuitKind::ElementList, a) ? '1' : '0';
    EXPECT_EQ(truth, c.truth) << c.kind << " " << c.outputInverted << " " << c.invertFirst;
  }
}

TEST(CircuitSimulatorTest, ReportsTheFirstCombinationWhereTheCircuitDiffers) {
  testing::Workbench w;
  engine::RealizeDemultiplexer(w.model, testing::Sum("x2~x0+x1x0"), 3);
  EXPECT_EQ(engine::VerifyCircuit(w.model, engine::CircuitKind::Demultiplexer,
                                  testing::Sum("x2~x0+x1x0")),
            std::nullopt);
  // Output 3 is x2=0 x1=1 x0=1 under the selects x2, x1, x0. Combinations 0 to 2 are 0 in both, so
  // clearing it makes 011 the first combination that differs.
  w.model.Dmux.Used[3] = 0;
  const auto mismatch = engine::VerifyCircuit(w.model, engine::CircuitKind::Demultiplexer,
                                              testing::Sum("x2~x0+x1x0"));
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(engine::DescribeMismatch(*mismatch), "x2=0 x1=1 x0=1: circuit 0, function 1");

  // A group of the other structure, and a variable the function does not name.
  engine::RealizeMuxAndDmux(w.model, testing::Sum("x3x2+x3~x1x0+~x3x1"), 1, 3);
  EXPECT_EQ(engine::VerifyCircuit(w.model, engine::CircuitKind::MuxAndDmux,
                                  testing::Sum("x3x2+x3~x1x0+~x3x1")),
            std::nullopt);
  // Group 1 was realized with Direct 0. Switching it to direct changes which combinations give 1,
  // so a mismatch is expected.
  w.model.OutputGroups[1].Direct = 1;
  EXPECT_TRUE(engine::VerifyCircuit(w.model, engine::CircuitKind::MuxAndDmux,
                                    testing::Sum("x3x2+x3~x1x0+~x3x1")));
  w.model.OutputGroups[1].Direct = 0;
  // x7 is not in the function, so it is added to the combinations and listed first. With x7=0,
  // multiplexer input 0 gives 0, and the first difference is x3=0 x2=0 x1=1 x0=0, where ~x3x1 is
  // 1.
  w.model.MdMux.InputLabels[0] = "x7";
  const auto extra = engine::VerifyCircuit(w.model, engine::CircuitKind::MuxAndDmux,
                                           testing::Sum("x3x2+x3~x1x0+~x3x1"));
  ASSERT_TRUE(extra);
  EXPECT_EQ(engine::DescribeMismatch(*extra), "x7=0 x3=0 x2=0 x1=1 x0=0: circuit 0, function 1");
}

TEST(CircuitSimulatorTest, ACircuitThatCannotBeEvaluatedIsAFault) {
  testing::Workbench w;
  EXPECT_THROW(engine::EvaluateCircuit(w.model, engine::CircuitKind::ElementList, 0),
               engine::CircuitFault);
  engine::RealizeMuxTree(w.model, testing::Sum("x3x1+~x3x0+x3~x1x0"), 1, 0);
  // InputSource holds element ids one above the index, so the top element at index 1 is id 2, and
  // 0 leaves the input to its label.
  engine::Element& top = w.model.Elements[1];
  top.InputSource[1] = 0;  // "x1+~x1x0" without its sub-multiplexer
  EXPECT_THROW(engine::VerifyCircuit(w.model, engine::CircuitKind::ElementList,
                                     testing::Sum("x3x1+~x3x0+x3~x1x0")),
               engine::CircuitFault);
  top.InputSource[1] = 2;  // itself
  EXPECT_THROW(engine::VerifyCircuit(w.model, engine::CircuitKind::ElementList,
                                     testing::Sum("x3x1+~x3x0+x3~x1x0")),
               engine::CircuitFault);
}

TEST(CircuitSimulatorTest, LayoutsResolvingInputInversionsKeepTheFunction) {
  // The layout moves an inverted input of a nested gate into that gate's output.
  const char* text = "x3x1x0+~x3x2+~x3x1+x3~x2~x0";
  testing::Workbench w;
  engine::RealizeMuxWithGates(w.model, testing::Sum(text), 1, engine::kGateInputs,
                              engine::NandOnly);
  diagram::PlaceElementList(w.model, diagram::DiagramStructure{engine::Multiplexer, true}, 17);
  // Verification runs after placement, so it checks the element list as the layout left it.
  EXPECT_EQ(engine::VerifyCircuit(w.model, engine::CircuitKind::ElementList, testing::Sum(text)),
            std::nullopt);
}

}  // namespace
}  // namespace velkarn
