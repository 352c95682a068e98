/*
 * Parses the --inputs combination, realizes the function, simulates the circuit for that single
 * combination and prints the values as text or as one JSON object. When an export path is given,
 * it then writes the diagram coloured by those values. Element-list circuits report each element's
 * output. The demultiplexer structures report their demultiplexer outputs and group outputs
 * instead. Every refusal prints its message on err and returns kRefused.
 */
#include "velkarn/cli/simulate_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "velkarn/engine/circuit_simulator.h"

namespace velkarn::cli {

namespace {

// This is the bound ParseInputCombination refuses at, so valid combinations run from 0 to 1023.
constexpr unsigned kCombinations = 1024;

// Names an element kind in the text listing; any kind not listed prints as "element".
const char* KindName(int kind) {
  switch (kind) {
    case engine::KindMultiplexer:
      return "multiplexer";
    case engine::KindAnd:
      return "AND";
    case engine::KindOr:
      return "OR";
    case engine::KindNand:
      return "NAND";
    case engine::KindNor:
      return "NOR";
    default:
      return "element";
  }
}

// The demultiplexer's outputs (active low) and the groups' values, of the structures
// that have them.
std::vector<int> DemultiplexerOutputs(const engine::CircuitValues& values, int outputs) {
  std::vector<int> list;
  for (int k = 0; k < outputs; ++k)
    list.push_back(values.Value({engine::NetKind::DemultiplexerOutput, k}).value_or(true) ? 1 : 0);
  return list;
}

std::vector<int> GroupOutputs(const engine::CircuitValues& values, engine::CircuitKind kind) {
  // The other structure numbers its groups from 1.
  const std::size_t first = kind == engine::CircuitKind::MuxAndDmux ? 1 : 0;
  std::vector<int> list;
  for (std::size_t g = first; g < values.GroupOutputs.size(); ++g)
    list.push_back(values.GroupOutputs[g] ? 1 : 0);
  return list;
}

void PrintJson(const engine::Circuit& circuit, engine::CircuitKind kind,
               const engine::CircuitValues& values, std::ostream& out) {
  // The keys keep insertion order: "inputs", "F", "outputs", then the demultiplexer fields. For
  // the demultiplexer structures "outputs" stays an empty array.
  nlohmann::ordered_json json{{"inputs", values.Assignment}, {"F", values.F ? 1 : 0}};
  nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
  if (kind == engine::CircuitKind::ElementList) {
    for (bool value : values.ElementOutputs) outputs.push_back(value ? 1 : 0);
  }
  json["outputs"] = outputs;
  if (kind != engine::CircuitKind::ElementList) {
    // Any structure other than the element list and Demultiplexer takes its output count from the
    // mux-dmux demultiplexer.
    const int n = kind == engine::CircuitKind::Demultiplexer ? circuit.Dmux.OutputCount
                                                             : circuit.MdDmux.OutputCount;
    json["demultiplexer_outputs"] = DemultiplexerOutputs(values, n);
    json["group_outputs"] = GroupOutputs(values, kind);
  }
  out << json.dump() << '\n';
}

void PrintText(const engine::Circuit& circuit, engine::CircuitKind kind,
               const engine::CircuitValues& values, std::ostream& out) {
  out << "F = " << (values.F ? 1 : 0) << '\n';
  if (kind == engine::CircuitKind::ElementList) {
    for (int n = 0; n < circuit.ElementCount; ++n) {
      out << "element " << n + 1 << " (" << KindName(circuit.Elements[n].Kind)
          << "): " << (values.ElementOutputs[n] ? 1 : 0) << '\n';
    }
    return;
  }
  out << "demultiplexer: output " << values.SelectedOutput << " selected (outputs active low)\n";
  const std::vector<int> groups = GroupOutputs(values, kind);
  // This offsets the printed numbers to match the engine's numbering. For MuxAndDmux the first
  // listed value prints as "group 1".
  const int first = kind == engine::CircuitKind::MuxAndDmux ? 1 : 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    out << (kind == engine::CircuitKind::MuxAndDmux ? "group " + std::to_string(g + first)
                                                    : std::string("output gate"))
        << ": " << groups[g] << '\n';
  }
}

}  // namespace

std::optional<unsigned> ParseInputCombination(const std::string& text) {
  // "0b" alone is not taken as binary: the decimal check then fails at 'b'. Empty text fails the
  // size test below.
  const bool binary = text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B');
  const std::size_t start = binary ? 2 : 0;
  if (text.size() <= start) return std::nullopt;
  // Leading zeros are allowed in either form; the value is refused as soon as it
  // reaches kCombinations, so no text overflows it.
  unsigned value = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > (binary ? '1' : '9')) return std::nullopt;
    value = value * (binary ? 2 : 10) + static_cast<unsigned>(c - '0');
    // For example, "1024" is refused at its last digit, while "0b1111111111" gives 1023 and
    // passes. The check runs after each digit, so a long string of leading zeros still passes.
    if (value >= kCombinations) return std::nullopt;
  }
  return value;
}

int RunSimulate(const RealizeOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<unsigned> inputs = ParseInputCombination(options.inputs);
  if (!inputs) {
    err << "velkarn-cli: --inputs \"" << options.inputs
        << "\" is no input combination: give a number from 0 to 1023 (bit k is xk), in "
           "decimal or as 0b followed by binary digits\n";
    return kRefused;
  }
  // --page is refused before anything is realized.
  if (options.exportTo.page) {
    err << "velkarn-cli: --page: a simulation exports the diagram alone\n";
    return kRefused;
  }
  Realization w;
  if (!RealizeWithOptions(w, options, err)) return kRefused;
  const engine::CircuitKind kind = engine::CircuitKindOf(w.design.Structure);
  engine::CircuitValues values;
  try {
    // A CircuitFault becomes a refusal with its message rather than leaving the command as an
    // exception.
    values = engine::SimulateCircuit(w.diagram.Circuit, kind, *inputs);
  } catch (const engine::CircuitFault& fault) {
    err << "velkarn-cli: the circuit cannot be evaluated: " << fault.what() << '\n';
    return kRefused;
  }
  if (options.json) {
    PrintJson(w.diagram.Circuit, kind, values, out);
  } else {
    PrintText(w.diagram.Circuit, kind, values, out);
  }
  // Without an export path, success is 0 once the values are printed.
  if (options.exportTo.path.empty()) return 0;
  ExportOptions exportTo = options.exportTo;
  // The export carries the combination so the drawn wires take its values. ExportDiagram's result
  // becomes the exit status.
  exportTo.simulatedInputs = *inputs;
  return ExportDiagram(w, exportTo, err);
}

}  // namespace velkarn::cli
