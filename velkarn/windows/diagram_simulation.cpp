/*
 * Simulates the drawn circuit one input combination at a time and compares it with the document's
 * function. The three callbacks are asked for the circuit, its structure and the function each
 * time they are needed, so a redraw is picked up by CircuitChanged. Simulate fills Values and
 * rebuilds Strip around Inputs; a CircuitFault ends the mode. The walk is driven from outside:
 * StartWalk resets to combination 0, each WalkStep advances by one, and StopIfDisagrees ends the
 * walk at the first current row that disagrees.
 */
#include "velkarn/windows/diagram_simulation.h"

#include <algorithm>

#include "platform/ports/translation.h"
#include "velkarn/document/zero_generation.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn {

using platform::Arg;
using platform::Translate;

namespace {

// Returns the index of the highest set bit, or -1 for zero; for example, 0b1010 gives 3.
int HighestBit(unsigned bits) {
  int highest = -1;
  for (int k = 0; k < 32; ++k) {
    if ((bits >> k) & 1u) highest = k;
  }
  return highest;
}

// Terms are matched by their TermValue, not by their text.
bool Contains(const TextList& terms, unsigned value) {
  return std::any_of(terms.begin(), terms.end(), [value](const std::string& term) {
    return TermValue(term) == static_cast<int>(value);
  });
}

// ORs the terms' values together, counting negatives as 0, so that the largest index reaches
// HighestBit. Example: terms 5 and 8 give 0b1101, whose highest bit is 3, which means four inputs.
unsigned TermBits(const TextList& terms) {
  unsigned bits = 0;
  for (const std::string& term : terms) bits |= static_cast<unsigned>(std::max(TermValue(term), 0));
  return bits;
}

}  // namespace

DiagramSimulation::DiagramSimulation(std::function<const engine::Circuit*()> circuit,
                                     std::function<engine::StructureKind()> structure,
                                     std::function<const FunctionDocument*()> function)
    : circuit_(std::move(circuit)),
      structure_(std::move(structure)),
      function_(std::move(function)) {}

void DiagramSimulation::SetActive(bool on) {
  StopWalk();
  Active = on;
  Status.clear();
  // Any walk stops and the status clears whichever way the mode is switched. Switching on
  // simulates at once.
  if (on) CircuitChanged();
}

void DiagramSimulation::CircuitChanged() {
  if (!Active) return;
  const engine::Circuit* circuit = circuit_();
  // Without a circuit the mode switches itself off and leaves a message instead of simulating.
  if (!circuit) {
    Active = false;
    Status = Translate("velkarn::DiagramSimulation", "There is no circuit to simulate.");
    return;
  }
  // The toggles reach the highest variable that the circuit or the function names.
  unsigned variables = engine::CircuitVariables(*circuit, engine::CircuitKindOf(structure_()));
  if (const FunctionDocument* function = function_()) {
    variables |= engine::ParseSumOfProducts(function->FunctionText).Variables;
    // In decimal representation the terms are values, so their bits also widen the toggles; term 9
    // alone gives 0b1001 and four inputs.
    if (function->Representation == RepDecimal) {
      variables |=
          TermBits(function->Ones) | TermBits(function->Zeros) | TermBits(function->DontCares);
    }
  }
  // Capped at 10 inputs; highest variable x3 gives 4 toggles and 16 combinations. The mask keeps
  // Inputs in range when the count shrinks: with 2 toggles, 13 becomes 1. With no variables,
  // HighestBit gives -1, there are 0 toggles and only combination 0 remains.
  InputCount = std::min(HighestBit(variables) + 1, 10);
  Inputs &= Combinations() - 1;
  Simulate();
}

void DiagramSimulation::CircuitReplaced() {
  StopWalk();
  Status.clear();
}

bool DiagramSimulation::Simulate() {
  try {
    Values = engine::SimulateCircuit(*circuit_(), engine::CircuitKindOf(structure_()), Inputs);
  } catch (const engine::CircuitFault& fault) {
    Active = false;
    Walking = false;
    Strip.clear();
    Status = platform::Arg(
        Translate("velkarn::DiagramSimulation", "The circuit cannot be simulated: %1."),
        fault.what());
    return false;
  }
  Strip.clear();
  // The strip holds the previous, current and next combinations, clipped at 0 and at the last one;
  // Inputs = 0 therefore gives two rows.
  if (Inputs > 0) Strip.push_back(RowFor(Inputs - 1));
  Strip.push_back(RowFor(Inputs));
  Strip.back().Current = true;
  if (Inputs + 1 < Combinations()) Strip.push_back(RowFor(Inputs + 1));
  return true;
}

SimulationRow DiagramSimulation::RowFor(unsigned inputs) const {
  SimulationRow row;
  row.Inputs = inputs;
  // The current row reuses Values.F from Simulate, while its neighbours are evaluated separately.
  row.Circuit = inputs == Inputs ? Values.F
                                 : engine::EvaluateCircuit(
                                       *circuit_(), engine::CircuitKindOf(structure_()), inputs);
  row.Function = FunctionValue(inputs);
  return row;
}

char DiagramSimulation::FunctionValue(unsigned inputs) const {
  const FunctionDocument* function = function_();
  if (!function) return '-';
  // A canonical function is its own three groups; the others are their text.
  if (function->Representation == RepDecimal) {
    // The order of checks matters: a term in both Ones and DontCares reads '1'. Anything in
    // neither group reads '0' without Zeros being consulted.
    if (Contains(function->Ones, inputs)) return '1';
    if (Contains(function->DontCares, inputs)) return '-';
    return '0';
  }
  const engine::ParsedSum sum = engine::ParseSumOfProducts(function->FunctionText);
  // Text that does not parse gives '-', which Agrees accepts against any circuit value.
  if (!sum.Ok()) return '-';
  return engine::EvaluateSum(sum.Products, inputs) ? '1' : '0';
}

void DiagramSimulation::ToggleInput(int variable) {
  if (!Active || variable < 0 || variable >= InputCount) return;
  StopWalk();
  Status.clear();
  // Flips one bit; toggling x2 with Inputs 5 gives 1.
  Inputs ^= 1u << variable;
  Simulate();
}

bool DiagramSimulation::TypeKey(char key) {
  // Digits map to x0..x9. A digit at or beyond InputCount still returns true, but ToggleInput
  // ignores it.
  if (!Active || key < '0' || key > '9') return false;
  ToggleInput(key - '0');
  return true;
}

void DiagramSimulation::StartWalk() {
  if (!Active) return;
  Inputs = 0;
  Walking = true;
  Status = Translate("velkarn::DiagramSimulation", "Walking through all %n input combinations...",
                     nullptr, static_cast<int>(Combinations()));
  // Combination 0 is checked here; WalkStep checks each later combination.
  if (Simulate()) StopIfDisagrees();
}

void DiagramSimulation::StopIfDisagrees() {
  for (const SimulationRow& row : Strip) {
    // Only the current row can stop the walk. A neighbour that disagrees is shown but does not
    // stop it.
    if (!row.Current || row.Agrees()) continue;
    Walking = false;
    Status = platform::Arg(
        platform::Arg(platform::Arg(Translate("velkarn::DiagramSimulation",
                                              "Stopped: the circuit gives F = %1 where the "
                                              "function is %2 (%3)."),
                                    row.Circuit ? "1" : "0"),
                      std::string(1, row.Function)),
        DescribeInputs(Inputs));
  }
}

void DiagramSimulation::StopWalk() { Walking = false; }

void DiagramSimulation::ToggleWalk() {
  if (Walking) {
    StopWalk();
  } else {
    StartWalk();
  }
}

void DiagramSimulation::WalkStep() {
  if (!Walking || !Active) return;
  // Reaching the last combination, 2^n - 1, ends the walk with the success message, since every
  // step that got here passed StopIfDisagrees.
  if (Inputs + 1 >= Combinations()) {
    Walking = false;
    Status = Translate("velkarn::DiagramSimulation",
                       "All %n input combinations agree with the function.", nullptr,
                       static_cast<int>(Combinations()));
    return;
  }
  ++Inputs;
  if (Simulate()) StopIfDisagrees();
}

void DiagramSimulation::SetWalkInterval(int milliseconds) {
  // Out-of-range values are clamped: 5 becomes 20 and 5000 becomes 3000.
  WalkInterval = std::clamp(milliseconds, kFastestStep, kSlowestStep);
}

std::string DiagramSimulation::DescribeInputs(unsigned inputs) const {
  std::string text;
  // Lists the highest variable first; InputCount 3 with inputs 5 gives "x2=1 x1=0 x0=1".
  for (int k = InputCount - 1; k >= 0; --k) {
    if (!text.empty()) text += ' ';
    text += "x" + std::to_string(k) + "=" + std::to_string((inputs >> k) & 1u);
  }
  return text;
}

}  // namespace velkarn
