#include "velkarn/windows/diagram_simulation.h"

#include <gtest/gtest.h>

#include "tests/velkarn/realization_runs/run_fixture.h"

namespace velkarn {
namespace {

using testing::MakeDesign;

class DiagramSimulationTest : public ::testing::Test, public testing::RealizationWindows {
 protected:
  DiagramSimulation& simulation = view.Simulation;

  // Walks until the walk ends; the number of timer ticks it took.
  int WalkToTheEnd() {
    simulation.StartWalk();
    int ticks = 0;
    while (simulation.Walking && ticks < 2000) {
      simulation.WalkStep();
      ++ticks;
    }
    return ticks;
  }

  std::string StripText() const {
    std::string text;
    for (const SimulationRow& row : simulation.Strip) {
      text += std::to_string(row.Inputs) + ":" + (row.Circuit ? "1" : "0") + row.Function +
              (row.Current ? "* " : " ");
    }
    return text;
  }
};

TEST_F(DiagramSimulationTest, TogglesByClickOrDigitSimulateTheDrawnCircuit) {
  Realize("x2x1+~x2x0", MakeDesign(engine::Multiplexer, 1));
  ASSERT_TRUE(Realized());
  const int width = view.PictureWidth;
  view.SetSimulating(true);
  EXPECT_EQ(view.PictureWidth, width + 3 * mainWindow.Zoom);  // room for the value beside F
  EXPECT_EQ(simulation.InputCount, 3);
  EXPECT_EQ(simulation.Inputs, 0u);
  EXPECT_EQ(StripText(), "0:00* 1:11 ");

  simulation.ToggleInput(2);  // x2 = 1: F = x1
  EXPECT_EQ(simulation.Inputs, 0b100u);
  EXPECT_FALSE(simulation.Values.F);
  EXPECT_TRUE(simulation.TypeKey('1'));
  EXPECT_EQ(simulation.Inputs, 0b110u);
  EXPECT_TRUE(simulation.Values.F);
  EXPECT_EQ(simulation.Values.Value({engine::NetKind::Variable, 1}), true);
  EXPECT_EQ(StripText(), "5:00 6:11* 7:11 ");
  EXPECT_EQ(simulation.DescribeInputs(simulation.Inputs), "x2=1 x1=1 x0=0");

  // Keys and variables the circuit does not have change nothing.
  EXPECT_FALSE(simulation.TypeKey('a'));
  EXPECT_TRUE(simulation.TypeKey('7'));
  simulation.ToggleInput(-1);
  EXPECT_EQ(simulation.Inputs, 0b110u);

  view.SetSimulating(false);
  EXPECT_EQ(view.PictureWidth, width);
  simulation.ToggleInput(0);
  EXPECT_EQ(simulation.Inputs, 0b110u);
}

TEST_F(DiagramSimulationTest, WalkingAllInputsStepsOnePerTickToTheEnd) {
  Realize("x3x1+~x3x0+x3~x1x0", MakeDesign(engine::MultiplexerTree, 1));
  view.SetSimulating(true);
  simulation.SetWalkInterval(5);
  EXPECT_EQ(simulation.WalkInterval, DiagramSimulation::kFastestStep);
  simulation.SetWalkInterval(250);
  EXPECT_EQ(simulation.WalkInterval, 250);
  EXPECT_EQ(WalkToTheEnd(), 16);  // 15 steps, then the tick that ends the walk
  EXPECT_EQ(simulation.Inputs, 15u);
  EXPECT_EQ(simulation.Status, "All 16 input combinations agree with the function.");

  // Another circuit, realized while simulating, is not said to agree before it is walked.
  Realize("x2x1+~x2x0", MakeDesign(engine::Multiplexer, 1));
  ASSERT_EQ(mainWindow.StructureName, "Multiplexer");
  EXPECT_TRUE(simulation.Active);
  EXPECT_EQ(simulation.Status, "");
  Realize("x3x1+~x3x0+x3~x1x0", MakeDesign(engine::MultiplexerTree, 1));

  // A toggle during a walk stops it where it is.
  simulation.StartWalk();
  simulation.WalkStep();
  simulation.ToggleInput(3);
  EXPECT_FALSE(simulation.Walking);
  EXPECT_EQ(simulation.Inputs, 0b1001u);
  simulation.WalkStep();
  EXPECT_EQ(simulation.Inputs, 0b1001u);
}

TEST_F(DiagramSimulationTest, AWalkStopsAtTheFirstCombinationWhereTheCircuitDisagrees) {
  Realize("x2x1+~x2x0", MakeDesign(engine::Multiplexer, 1));
  view.SetSimulating(true);
  // Spoil input 1 of the multiplexer (x2 = 1): x0 instead of x1.
  engine::Element& mux = diagram.Circuit.Elements[0];
  ASSERT_EQ(mux.InputLabels[1], "x1");
  mux.InputLabels[1] = "x0";
  EXPECT_EQ(WalkToTheEnd(), 5);
  EXPECT_EQ(simulation.Inputs, 5u);
  EXPECT_EQ(simulation.Status,
            "Stopped: the circuit gives F = 1 where the function is 0 (x2=1 x1=0 x0=1).");
}

TEST_F(DiagramSimulationTest, DontCaresOfACanonicalFunctionAgreeWithEitherValue) {
  // Ones 1, 3; Don't cares 5, 7: minimized to x0, realized as a demultiplexer of x0.
  function.Representation = RepDecimal;
  function.Ones = {"1", "3"};
  function.Zeros = {"0", "2", "4", "6"};
  function.DontCares = {"5", "7"};
  Realize("x2x0",
          MakeDesign(engine::Demultiplexer, 2));  // a circuit that is 0 on 5 and 7 would differ
  ASSERT_TRUE(Realized());
  view.SetSimulating(true);
  EXPECT_EQ(simulation.InputCount, 3);
  EXPECT_EQ(WalkToTheEnd(), 1);
  EXPECT_EQ(simulation.Inputs, 1u);  // 1 is a One, the circuit gives 0
  Realize("x0", MakeDesign(engine::Demultiplexer, 1));
  EXPECT_TRUE(simulation.Active);  // the mode stays on for the new circuit
  EXPECT_EQ(WalkToTheEnd(), 8);
  EXPECT_EQ(simulation.Status, "All 8 input combinations agree with the function.");
  simulation.ToggleInput(1);
  EXPECT_EQ(StripText(), "4:00 5:1-* 6:00 ");
}

TEST_F(DiagramSimulationTest, ACircuitThatCannotBeSimulatedEndsTheMode) {
  Realize("x2x1+~x2x0", MakeDesign(engine::Multiplexer, 1));
  view.SetSimulating(true);
  diagram.Circuit.Elements[0].InputLabels[0] = "x1+x0";  // no source
  simulation.ToggleInput(0);
  EXPECT_FALSE(simulation.Active);
  EXPECT_EQ(simulation.Status,
            "The circuit cannot be simulated: element 1 input 0 carries \"x1+x0\" without a "
            "source.");
}

}  // namespace
}  // namespace velkarn
