#include "velkarn/engine/circuit_simulator.h"

#include <vector>

#include "velkarn/engine/sum_of_products.h"

namespace velkarn {

namespace {

constexpr int kVariables = 10;

// "x3" or "~x3" as a variable number and a negation; -1 for anything else.
int LiteralVariable(const std::string& label, bool& negated) {
  negated = !label.empty() && label[0] == '~';
  const std::size_t x = negated ? 1 : 0;
  if (label.size() != x + 2 || label[x] != 'x' || label[x + 1] < '0' || label[x + 1] > '9')
    return -1;
  return label[x + 1] - '0';
}

std::string ElementName(int id) { return "element " + std::to_string(id); }

// Faults are rare: their texts are built only when one is thrown.
template <typename Where>
bool LabelValue(const std::string& label, unsigned assignment, Where where) {
  if (label == "0") return false;
  if (label == "1") return true;
  bool negated = false;
  const int variable = LiteralVariable(label, negated);
  if (variable < 0) throw CircuitFault(where() + " carries \"" + label + "\" without a source");
  return (((assignment >> variable) & 1u) != 0) != negated;
}

// The address on `count` select inputs, entry 0 the most significant.
template <typename Where>
int SelectValue(const std::array<std::string, 4>& labels, int count, unsigned assignment,
                Where where) {
  if (count < 1 || count > kMaxSelectInputs) {
    throw CircuitFault(where() + " has " + std::to_string(count) + " select inputs");
  }
  int value = 0;
  for (int k = 0; k < count; ++k) {
    bool negated = false;
    const int variable = LiteralVariable(labels[k], negated);
    if (variable < 0 || negated)
      throw CircuitFault(where() + " selects with \"" + labels[k] + "\"");
    value = value * 2 + static_cast<int>((assignment >> variable) & 1u);
  }
  return value;
}

bool ElementValue(const Circuit& model, int id, unsigned assignment) {
  const SElem& e = model.Elements[id - 1];
  auto where = [id] { return ElementName(id); };
  if (e.InputCount < 1 || e.InputCount > kMaxDataInputs) {
    throw CircuitFault(where() + " has " + std::to_string(e.InputCount) + " inputs");
  }
  auto input = [&](int i) {
    const int source = e.InputSource[i];
    auto at = [&] { return where() + " input " + std::to_string(i); };
    bool value;
    if (source == 0) {
      value = LabelValue(e.InputLabels[i], assignment, at);
    } else {
      // Children precede their parent, so a source is always an earlier element.
      if (source < 0 || source >= id)
        throw CircuitFault(at() + " has the source " + std::to_string(source));
      value = ElementValue(model, source, assignment);
    }
    return value != (e.InputInverted[i] != 0);
  };
  bool out = false;
  switch (e.Kind) {
    case KindMultiplexer: {
      if (e.InputCount != (1 << e.SelectCount)) {
        throw CircuitFault(where() + " has inputs that its select inputs cannot reach");
      }
      out = input(SelectValue(e.SelectLabels, e.SelectCount, assignment, where));
      break;
    }
    case KindAnd:
    case KindNand: {
      out = true;
      for (int i = 0; i < e.InputCount; ++i) out = out && input(i);
      if (e.Kind == KindNand) out = !out;
      break;
    }
    case KindOr:
    case KindNor: {
      out = false;
      for (int i = 0; i < e.InputCount; ++i) out = out || input(i);
      if (e.Kind == KindNor) out = !out;
      break;
    }
    default:
      throw CircuitFault(where() + " is of kind " + std::to_string(e.Kind));
  }
  return out != (e.OutputInverted != 0);
}

bool OrOfOutputs(const std::array<std::uint8_t, 16>& used, int direct, int outputs, int selected) {
  bool any = false;
  for (int k = 0; k < outputs; ++k) any = any || (used[k] == 1 && k == selected);
  return direct != 0 ? any : !any;
}

bool MuxAndDmuxValue(const Circuit& model, unsigned assignment) {
  const SMD_Mux& mux = model.MdMux;
  const SMD_Dmux_data& dmux = model.MdDmux;
  if (mux.InputCount != (1 << mux.SelectCount))
    throw CircuitFault("the multiplexer's inputs do not match its select inputs");
  const int input = SelectValue(mux.SelectLabels, mux.SelectCount, assignment,
                                [] { return std::string("the multiplexer"); });
  const int group = mux.InputGroup[input];
  if (group == 0) {
    return LabelValue(mux.InputLabels[input], assignment,
                      [input] { return "multiplexer input " + std::to_string(input); });
  }
  if (group < 1 || group > model.GroupCount || group > kMaxOutputGroups) {
    throw CircuitFault("multiplexer input " + std::to_string(input) + " refers to group " +
                       std::to_string(group));
  }
  if (dmux.OutputCount != (1 << dmux.SelectCount))
    throw CircuitFault("the demultiplexer's outputs do not match its select inputs");
  const int output = SelectValue(dmux.SelectLabels, dmux.SelectCount, assignment,
                                 [] { return std::string("the demultiplexer"); });
  const SOutputGroup& g = model.OutputGroups[group];
  return OrOfOutputs(g.Used, g.Direct, dmux.OutputCount, output);
}

void NoteVariables(const std::string& label, unsigned& variables) {
  bool negated = false;
  const int variable = LiteralVariable(label, negated);
  if (variable >= 0) variables |= 1u << variable;
}

// The variables the circuit reads: select labels in use and literal inputs.
unsigned CircuitVariables(const Circuit& model, CircuitKind kind) {
  unsigned variables = 0;
  auto selects = [&](const std::array<std::string, 4>& labels, int count) {
    for (int k = 0; k < count && k < kMaxSelectInputs; ++k) NoteVariables(labels[k], variables);
  };
  switch (kind) {
    case CircuitKind::ElementList:
      for (int n = 0; n < model.ElementCount; ++n) {
        const SElem& e = model.Elements[n];
        if (e.Kind == KindMultiplexer) selects(e.SelectLabels, e.SelectCount);
        for (int i = 0; i < e.InputCount && i < kMaxDataInputs; ++i) {
          if (e.InputSource[i] == 0) NoteVariables(e.InputLabels[i], variables);
        }
      }
      break;
    case CircuitKind::Demultiplexer:
      selects(model.Dmux.SelectLabels, model.Dmux.SelectCount);
      break;
    case CircuitKind::MuxAndDmux:
      selects(model.MdMux.SelectLabels, model.MdMux.SelectCount);
      selects(model.MdDmux.SelectLabels, model.MdDmux.SelectCount);
      for (int i = 0; i < model.MdMux.InputCount && i < kMaxDataInputs; ++i) {
        if (model.MdMux.InputGroup[i] == 0) NoteVariables(model.MdMux.InputLabels[i], variables);
      }
      break;
  }
  return variables;
}

}  // namespace

CircuitKind CircuitKindOf(StructureKind structure) {
  switch (structure) {
    case Demultiplexer:
      return CircuitKind::Demultiplexer;
    case MultiplexerAndDemultiplexer:
      return CircuitKind::MuxAndDmux;
    default:
      return CircuitKind::ElementList;
  }
}

bool EvaluateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment) {
  switch (kind) {
    case CircuitKind::ElementList:
      if (model.ElementCount < 1 || model.ElementCount > kMaxElements)
        throw CircuitFault("the element list is empty");
      return ElementValue(model, model.ElementCount, assignment);
    case CircuitKind::Demultiplexer: {
      const SDmux& d = model.Dmux;
      if (d.OutputCount != (1 << d.SelectCount))
        throw CircuitFault("the demultiplexer's outputs do not match its select inputs");
      return OrOfOutputs(d.Used, d.Direct, d.OutputCount,
                         SelectValue(d.SelectLabels, d.SelectCount, assignment,
                                     [] { return std::string("the demultiplexer"); }));
    }
    case CircuitKind::MuxAndDmux:
      return MuxAndDmuxValue(model, assignment);
  }
  return false;
}

std::optional<CircuitMismatch> VerifyCircuit(const Circuit& model, CircuitKind kind,
                                             const std::string& functionText) {
  const ParsedSum function = ParseSumOfProducts(functionText);
  if (!function.Ok())
    throw std::invalid_argument("the function text is not a sum of products: " + function.Fault);
  const unsigned variables = function.Variables | CircuitVariables(model, kind);
  std::vector<int> order;  // the variables from the least significant up
  for (int k = 0; k < kVariables; ++k) {
    if ((variables >> k) & 1u) order.push_back(k);
  }
  for (unsigned combination = 0; combination < (1u << order.size()); ++combination) {
    unsigned assignment = 0;
    for (std::size_t b = 0; b < order.size(); ++b) {
      if ((combination >> b) & 1u) assignment |= 1u << order[b];
    }
    const bool circuit = EvaluateCircuit(model, kind, assignment);
    const bool expected = EvaluateSum(function.Products, assignment);
    if (circuit != expected) return CircuitMismatch{assignment, variables, circuit, expected};
  }
  return std::nullopt;
}

std::string DescribeMismatch(const CircuitMismatch& mismatch) {
  std::string text;
  for (int k = kVariables - 1; k >= 0; --k) {
    if (((mismatch.Variables >> k) & 1u) == 0) continue;
    if (!text.empty()) text += ' ';
    text += "x" + std::to_string(k) + "=" + std::to_string((mismatch.Assignment >> k) & 1u);
  }
  return text + ": circuit " + (mismatch.Circuit ? "1" : "0") + ", function " +
         (mismatch.Function ? "1" : "0");
}

}  // namespace velkarn
