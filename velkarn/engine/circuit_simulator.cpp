/*
 * Evaluates a recorded circuit for one assignment of the variables and checks it against a
 * sum-of-products cover. SimulateCircuit fills a CircuitValues with the value of every wire for
 * the chosen kind. For an element list, elements are evaluated in order, each reading only earlier
 * outputs; otherwise the demultiplexer and its groups are evaluated before the multiplexer that
 * reads them. Value answers for any Net from that record, and LabelNet turns an input label into a
 * Net. VerifyCircuit enumerates every combination of the variables the circuit or the cover reads
 * and stops at the first disagreement, which DescribeMismatch turns into text.
 */
#include "velkarn/engine/circuit_simulator.h"

#include <algorithm>
#include <vector>

#include "velkarn/engine/cube.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn::engine {

namespace {

// "x3" or "~x3" as a variable number and a negation; -1 for anything else.
int LiteralVariable(const std::string& label, bool& negated) {
  // Accepts exactly 'x' and one decimal digit after an optional '~', so only x0..x9 are readable
  // and x10 gives -1. `negated` is set even when -1 is returned.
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
  // A literal reads bit k of the assignment, flipped when negated: ~x2 under 0b0100 gives false.
  // Text that is neither a constant nor a literal throws.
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
    // Select labels must be plain variables; a negated literal, a constant or other text throws.
    if (variable < 0 || negated)
      throw CircuitFault(where() + " selects with \"" + labels[k] + "\"");
    // Shifts each select bit in, so entry 0 ends up most significant. Labels x2, x0 under 0b0100
    // give 1, then 1*2+0 = 2.
    value = value * 2 + static_cast<int>((assignment >> variable) & 1u);
  }
  return value;
}

// Evaluates element `id` from the values of the earlier elements.
void SimulateElement(const Circuit& model, int id, CircuitValues& values) {
  const Element& e = model.Elements[id - 1];
  const unsigned assignment = values.Assignment;
  // Builds the element's name only when a fault is thrown.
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
      value = values.ElementOutputs[source - 1];
    }
    // The input's own inversion is applied after the source value is read.
    return value != (e.InputInverted[i] != 0);
  };
  bool out = false;
  switch (e.Kind) {
    case KindMultiplexer: {
      // A multiplexer needs exactly 2^SelectCount inputs; 3 selects need 8.
      if (e.InputCount != (1 << e.SelectCount)) {
        throw CircuitFault(where() + " has inputs that its select inputs cannot reach");
      }
      for (int i = 0; i < e.InputCount; ++i) input(i);  // every input must have a value
      // The address picks the input, with its inversion applied, that becomes the gate value.
      out = input(SelectValue(e.SelectLabels, e.SelectCount, assignment, where));
      break;
    }
    case KindAnd:
    case KindNand: {
      out = true;
      // input(i) is evaluated before &&, so every input is read and a fault on a later input is
      // not skipped once the result is known.
      for (int i = 0; i < e.InputCount; ++i) out = input(i) && out;
      if (e.Kind == KindNand) out = !out;
      break;
    }
    case KindOr:
    case KindNor: {
      out = false;
      for (int i = 0; i < e.InputCount; ++i) out = input(i) || out;
      if (e.Kind == KindNor) out = !out;
      break;
    }
    default:
      throw CircuitFault(where() + " is of kind " + std::to_string(e.Kind));
  }
  // Stores both wires by Id - 1: the gate before the output inverter and the output after it.
  values.ElementGates[id - 1] = out;
  values.ElementOutputs[id - 1] = out != (e.OutputInverted != 0);
}

// The element vectors are sized to the count. F is the last element's output, so the last element
// is the circuit's root.
void SimulateElementList(const Circuit& model, CircuitValues& values) {
  if (model.ElementCount < 1 || model.ElementCount > kMaxElements)
    throw CircuitFault("the element list is empty");
  values.ElementOutputs.assign(model.ElementCount, false);
  values.ElementGates.assign(model.ElementCount, false);
  for (int id = 1; id <= model.ElementCount; ++id) SimulateElement(model, id, values);
  values.F = values.ElementOutputs.back();
}

// Whether a used output among the first `outputs` is the selected one.
bool AnyUsedSelected(const std::array<std::uint8_t, 16>& used, int outputs, int selected) {
  // A negative or out-of-range selection selects nothing, and only the value 1 marks an output as
  // used.
  return selected >= 0 && selected < outputs && used[selected] == 1;
}

// Checks that the outputs number 2^selects; SelectValue then checks the select count and reads the
// address.
int SelectedOutput(int selectCount, int outputCount, const std::array<std::string, 4>& labels,
                   unsigned assignment) {
  if (outputCount != (1 << selectCount))
    throw CircuitFault("the demultiplexer's outputs do not match its select inputs");
  return SelectValue(labels, selectCount, assignment,
                     [] { return std::string("the demultiplexer"); });
}

// The structure's one group sits in slot 0. Its gate is whether the selected output is used, and
// its output is that value negated when Direct is 0. With outputs 2 and 5 used, address 5 and
// Direct 0, the gate is 1 and F is 0.
void SimulateDemultiplexer(const Circuit& model, CircuitValues& values) {
  const OutputDemultiplexer& d = model.Dmux;
  values.SelectedOutput =
      SelectedOutput(d.SelectCount, d.OutputCount, d.SelectLabels, values.Assignment);
  const bool any = AnyUsedSelected(d.Used, d.OutputCount, values.SelectedOutput);
  values.GroupGates = {any};
  values.GroupOutputs = {d.Direct != 0 ? any : !any};
  values.F = values.GroupOutputs[0];
}

// Group values are computed first because the multiplexer's inputs read them. Groups are numbered
// from 1, and slot 0 is unused here. With no groups the demultiplexer is never read and
// SelectedOutput stays -1.
void SimulateMuxAndDmux(const Circuit& model, CircuitValues& values) {
  const GroupMultiplexer& mux = model.MdMux;
  const SharedDemultiplexer& dmux = model.MdDmux;
  if (mux.InputCount != (1 << mux.SelectCount))
    throw CircuitFault("the multiplexer's inputs do not match its select inputs");
  // GroupCount is capped at kMaxOutputGroups, so a reference past the cap throws below.
  const int groups = std::min(model.GroupCount, kMaxOutputGroups);
  values.GroupGates.assign(groups + 1, false);
  values.GroupOutputs.assign(groups + 1, false);
  if (groups > 0) {
    values.SelectedOutput =
        SelectedOutput(dmux.SelectCount, dmux.OutputCount, dmux.SelectLabels, values.Assignment);
    for (int g = 1; g <= groups; ++g) {
      const OutputGroup& group = model.OutputGroups[g];
      const bool any = AnyUsedSelected(group.Used, dmux.OutputCount, values.SelectedOutput);
      values.GroupGates[g] = any;
      values.GroupOutputs[g] = group.Direct != 0 ? any : !any;
    }
  }
  auto input = [&](int i) {
    const int group = mux.InputGroup[i];
    if (group == 0) {
      return LabelValue(mux.InputLabels[i], values.Assignment,
                        [i] { return "multiplexer input " + std::to_string(i); });
    }
    if (group < 1 || group > groups) {
      throw CircuitFault("multiplexer input " + std::to_string(i) + " refers to group " +
                         std::to_string(group));
    }
    // GroupOutputs yields a vector<bool> proxy; the cast makes both returns plain bool so the
    // lambda's return type can be deduced.
    return static_cast<bool>(values.GroupOutputs[group]);
  };
  for (int i = 0; i < mux.InputCount; ++i) input(i);  // every input must have a value
  values.F = input(SelectValue(mux.SelectLabels, mux.SelectCount, values.Assignment,
                               [] { return std::string("the multiplexer"); }));
}

// Sets the label's variable bit; constants and other text add nothing.
void NoteVariables(const std::string& label, unsigned& variables) {
  bool negated = false;
  const int variable = LiteralVariable(label, negated);
  if (variable >= 0) variables |= 1u << variable;
}

}  // namespace

// Collects only labels that are read: select labels of multiplexer elements and inputs without a
// source element, plus the structures' select and label inputs. A negated literal marks its
// variable too. The inner loops stop at kMaxSelectInputs and kMaxDataInputs.
unsigned CircuitVariables(const Circuit& model, CircuitKind kind) {
  unsigned variables = 0;
  auto selects = [&](const std::array<std::string, 4>& labels, int count) {
    for (int k = 0; k < count && k < kMaxSelectInputs; ++k) NoteVariables(labels[k], variables);
  };
  switch (kind) {
    case CircuitKind::ElementList:
      for (int n = 0; n < model.ElementCount; ++n) {
        const Element& e = model.Elements[n];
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

// Any structure other than the two named ones maps to the element list.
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

// A kind outside the three cases returns values with only Assignment set and F false.
CircuitValues SimulateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment) {
  CircuitValues values;
  values.Assignment = assignment;
  switch (kind) {
    case CircuitKind::ElementList:
      SimulateElementList(model, values);
      break;
    case CircuitKind::Demultiplexer:
      SimulateDemultiplexer(model, values);
      break;
    case CircuitKind::MuxAndDmux:
      SimulateMuxAndDmux(model, values);
      break;
  }
  return values;
}

bool EvaluateCircuit(const Circuit& model, CircuitKind kind, unsigned assignment) {
  return SimulateCircuit(model, kind, assignment).F;
}

// An index outside a vector gives none, so a net of a different circuit kind has no value rather
// than a wrong one.
std::optional<bool> CircuitValues::Value(Net net) const {
  auto at = [](const std::vector<bool>& list, int index) -> std::optional<bool> {
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[index];
  };
  switch (net.Kind) {
    case NetKind::None:
      return std::nullopt;
    case NetKind::Constant:
      return net.Index != 0;
    case NetKind::Variable:
    case NetKind::NegatedVariable:
      if (net.Index < 0 || net.Index >= kVariables) return std::nullopt;
      return (((Assignment >> net.Index) & 1u) != 0) != (net.Kind == NetKind::NegatedVariable);
    case NetKind::ElementOutput:
      return at(ElementOutputs, net.Index - 1);
    case NetKind::ElementGate:
      return at(ElementGates, net.Index - 1);
    case NetKind::DemultiplexerOutput:
      // Demultiplexer outputs are active low: the selected output reads 0 and every other reads 1.
      // With no selection (-1) there is no value. With output 2 selected, net 2 gives false and
      // net 3 gives true.
      if (SelectedOutput < 0 || net.Index < 0 || net.Index >= 16) return std::nullopt;
      return net.Index != SelectedOutput;
    case NetKind::GroupGate:
      return at(GroupGates, net.Index);
    case NetKind::GroupOutput:
      return at(GroupOutputs, net.Index);
    case NetKind::Function:
      return F;
  }
  return std::nullopt;
}

// "0" and "1" become Constant with index 0 or 1; literals become Variable or NegatedVariable with
// their number; anything else is None.
Net LabelNet(const std::string& label) {
  if (label == "0" || label == "1") return {NetKind::Constant, label == "1" ? 1 : 0};
  bool negated = false;
  const int variable = LiteralVariable(label, negated);
  if (variable < 0) return {};
  return {negated ? NetKind::NegatedVariable : NetKind::Variable, variable};
}

std::optional<CircuitMismatch> VerifyCircuit(const Circuit& model, CircuitKind kind,
                                             const Cover& function) {
  // The union of the variables the circuit reads and each product's care bits. Only these are
  // enumerated, and every other variable stays 0.
  unsigned variables = CircuitVariables(model, kind);
  for (const Cube& product : function.products) variables |= product.Care();
  std::vector<int> order;  // the variables from the least significant up
  for (int k = 0; k < kVariables; ++k) {
    if ((variables >> k) & 1u) order.push_back(k);
  }
  // Bit b of `combination` sets variable order[b], so the count runs with the highest variable
  // most significant. With x1 and x3, combination 2 sets only x3, giving assignment 0b1000.
  for (unsigned combination = 0; combination < (1u << order.size()); ++combination) {
    unsigned assignment = 0;
    for (std::size_t b = 0; b < order.size(); ++b) {
      if ((combination >> b) & 1u) assignment |= 1u << order[b];
    }
    const bool circuit = EvaluateCircuit(model, kind, assignment);
    const bool expected = EvaluateSum(function.products, assignment);
    // Stops at the first disagreement and keeps the enumerated mask, so the description names only
    // those variables.
    if (circuit != expected) return CircuitMismatch{assignment, variables, circuit, expected};
  }
  return std::nullopt;
}

// Lists the enumerated variables from highest to lowest: Variables 0b1010 with Assignment 0b1000
// gives "x3=1 x1=0".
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

}  // namespace velkarn::engine
