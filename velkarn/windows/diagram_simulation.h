#pragma once

#include <functional>
#include <string>
#include <vector>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/design.h"

namespace velkarn {

// One row of the truth-table strip: a combination, the circuit's F for it and the
// function's own value ('1', '0', or '-' for a don't care).
struct SimulationRow {
  unsigned Inputs = 0;
  bool Circuit = false;
  char Function = '0';
  bool Current = false;
  bool Agrees() const { return Function == '-' || (Function == '1') == Circuit; }
};

// The Simulate mode of the main window's diagram view: the input toggles x0 … x(n-1),
// the value on every wire of the drawn circuit, a strip of the truth table around the
// current combination, and the walk through all 2^n combinations, which stops at the
// first where the circuit and the function disagree. The view paints the diagram with
// Values, and runs the walk's timer every WalkInterval milliseconds while Walking.
class DiagramSimulation {
 public:
  // What is simulated: the drawn circuit, its structure, and the function it realizes.
  DiagramSimulation(std::function<const engine::Circuit*()> circuit,
                    std::function<engine::StructureKind()> structure,
                    std::function<const FunctionDocument*()> function);

  bool Active = false;
  int InputCount = 0;  // the toggles: x0 … x(InputCount - 1)
  unsigned Inputs = 0;
  engine::CircuitValues Values;
  std::vector<SimulationRow> Strip;  // the previous, current and next combinations
  bool Walking = false;
  int WalkInterval = 400;  // milliseconds a step
  std::string Status;

  static constexpr int kFastestStep = 20;
  static constexpr int kSlowestStep = 3000;

  // Turns the mode on or off; on, the current circuit is simulated.
  void SetActive(bool on);
  // The circuit was drawn again (a new realization, a zoom): simulate it anew.
  void CircuitChanged();
  // Another circuit was realized: what was said of the old one no longer holds.
  void CircuitReplaced();

  void ToggleInput(int variable);
  // A typed key: a digit toggles that variable. False for other keys.
  bool TypeKey(char key);

  // Walk all inputs: from combination 0, one step a timer tick.
  void StartWalk();
  void StopWalk();
  // The walk button: starts a walk, or stops the one going on.
  void ToggleWalk();
  void WalkStep();
  void SetWalkInterval(int milliseconds);

  // "x3=1 x2=0 x1=1 x0=1" for the toggles.
  std::string DescribeInputs(unsigned inputs) const;

 private:
  // Simulates the current combination; false (with the status) when the circuit cannot
  // be simulated, which ends the mode.
  bool Simulate();
  // Ends the walk, with the status, where the current row disagrees.
  void StopIfDisagrees();
  SimulationRow RowFor(unsigned inputs) const;
  char FunctionValue(unsigned inputs) const;
  unsigned Combinations() const { return 1u << InputCount; }

  std::function<const engine::Circuit*()> circuit_;
  std::function<engine::StructureKind()> structure_;
  std::function<const FunctionDocument*()> function_;
};

}  // namespace velkarn
