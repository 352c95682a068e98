/*
 * Counts the hardware a recorded circuit needs, for each of the three circuit kinds. CostOf hands
 * the model to one function per kind; each checks the record's counts, throwing CircuitFault when
 * they cannot form a circuit, and feeds parts to a CostBuilder while tracing the longest path from
 * a variable to the output. The builder gathers the parts and the input total, and remembers which
 * variables are needed complemented. Finish then adds one inverter per such variable, tallies the
 * parts by kind and size and counts packages. Finish must be the builder's last call, since it
 * moves the cost out.
 */
#include "velkarn/engine/circuit_cost.h"

#include <algorithm>
#include <bit>

#include "velkarn/engine/logic_packages.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

// "x3" gives 3, "~x3" gives 3 with `negated`; -1 for a constant or anything else.
int LiteralVariable(const std::string& label, bool& negated) {
  if (!IsSingleLiteral(label)) return -1;
  negated = label[0] == '~';
  return label.back() - '0';
}

// Builds the bit set of variables on the first `count` select labels, never past kMaxSelectInputs.
// A constant or unreadable label adds nothing, and a negated label marks its variable as a plain
// one does. For labels x3 and ~x1 the result is 0b1010.
unsigned SelectVariables(const std::array<std::string, 4>& labels, int count) {
  unsigned variables = 0;
  for (int k = 0; k < count && k < kMaxSelectInputs; ++k) {
    bool negated = false;
    const int variable = LiteralVariable(labels[k], negated);
    if (variable >= 0) variables |= 1u << variable;
  }
  return variables;
}

// Counts entries equal to exactly 1 among the first `outputs`, never past 16; any other value
// counts as unused.
int UsedOutputs(const std::array<std::uint8_t, 16>& used, int outputs) {
  int count = 0;
  for (int k = 0; k < outputs && k < 16; ++k) count += used[k] == 1 ? 1 : 0;
  return count;
}

// Maps a gate element's kind to its part kind. A multiplexer or any other kind throws, so callers
// must handle multiplexers before calling this.
PartKind GateKind(int kind) {
  switch (kind) {
    case KindAnd:
      return PartKind::And;
    case KindOr:
      return PartKind::Or;
    case KindNand:
      return PartKind::Nand;
    case KindNor:
      return PartKind::Nor;
    default:
      throw CircuitFault("an element of kind " + std::to_string(kind));
  }
}

// Collects the parts and the longest path while the records are walked.
class CostBuilder {
 public:
  // Records one part and adds its inputs to ElementInputs. `inputs` may differ from `size`, as for
  // a multiplexer whose select inputs are counted as well.
  void Add(PartKind kind, int size, int inputs, unsigned selects = 0) {
    cost_.Parts.push_back({kind, size, selects});
    cost_.ElementInputs += inputs;
  }
  void AddInverter() { Add(PartKind::Inverter, 1, 1); }

  // The depth of a label input: a complemented variable passes its inverter.
  int LabelDepth(const std::string& label, bool inverted) {
    bool negated = false;
    const int variable = LiteralVariable(label, negated);
    // A constant, an unreadable label, or a literal whose negation the input inversion cancels
    // needs no inverter and adds no depth. Otherwise the variable's bit is set, so any number of
    // inputs taking ~x2 share one inverter.
    if (variable < 0 || negated == inverted) return 0;
    complemented_ |= 1u << variable;
    return 1;
  }

  CircuitCost Finish(int depth) {
    // Adds one inverter per distinct complemented variable before the tally, so these inverters
    // reach Parts, ElementInputs and Inverters; ~x0 and ~x2 used anywhere give two.
    for (int k = 0; k < std::popcount(complemented_); ++k) AddInverter();
    cost_.Depth = depth;
    for (const CircuitPart& part : cost_.Parts) {
      switch (part.Kind) {
        case PartKind::Multiplexer:
          ++cost_.Multiplexers[part.Size];
          break;
        case PartKind::Demultiplexer:
          ++cost_.Demultiplexers[part.Size];
          break;
        case PartKind::Inverter:
          ++cost_.Inverters;
          break;
        default:
          // Gates are keyed by name and width, so NAND2 and NAND4 are counted apart.
          ++cost_.Gates[GateName(part.Kind, part.Size)];
      }
    }
    // Runs after every part is in, since the package count is taken from the whole part list.
    cost_.Packages = PackageCount(cost_.Parts);
    // Moves the cost out and leaves the builder empty, so a second Finish would return nothing
    // useful.
    return std::move(cost_);
  }

 private:
  CircuitCost cost_;
  unsigned complemented_ = 0;
};

// The OR of `used` demultiplexer outputs: a NAND of the active-low outputs, one output
// alone needing none; the result inverted when its sense is not direct. Returns the
// parts on the path behind the demultiplexer.
int AddOutputGate(CostBuilder& builder, int used, int direct) {
  int depth = 0;
  // Two or more used outputs meet in a NAND as wide as their count, one level of depth.
  if (used > 1) {
    builder.Add(PartKind::Nand, used, used);
    ++depth;
  }
  // A lone output is active low: it is inverted once more.
  const bool inverted = used > 1 ? direct == 0 : used == 1 && direct != 0;
  // With three used outputs, Direct 1 gives a NAND3 and depth 1, and Direct 0 adds an inverter for
  // depth 2. One used output gets an inverter only when Direct is nonzero. No used output adds
  // nothing.
  if (inverted) {
    builder.AddInverter();
    ++depth;
  }
  return depth;
}

// Walks the elements in Id order, where every source is an earlier element, so a source's depth is
// already set when its parent reads it. The last element is the output.
CircuitCost ElementListCost(const Circuit& model) {
  const int count = model.ElementCount;
  // Rejects a count outside 1..kMaxElements or larger than the stored element list.
  if (count < 1 || count > kMaxElements || count > static_cast<int>(model.Elements.size()))
    throw CircuitFault("the element list is empty");
  // The inversions as the drawing resolves them: an inverted input from an element
  // moves to that element's output, where two cancel.
  std::vector<int> outputInverted(count + 1);
  // Both arrays are indexed by Id, 1 to count, with slot 0 unused. They are copies, so inversions
  // can be moved below without changing the model.
  std::vector<std::array<int, 16>> inputInverted(count + 1);
  for (int id = 1; id <= count; ++id) {
    outputInverted[id] = model.Elements[id - 1].OutputInverted != 0 ? 1 : 0;
    inputInverted[id] = model.Elements[id - 1].InputInverted;
  }
  CostBuilder builder;
  std::vector<int> depth(count + 1, 0);  // up to and with the element's output inverter
  for (int id = 1; id <= count; ++id) {
    const Element& e = model.Elements[id - 1];
    if (e.InputCount < 1 || e.InputCount > kMaxDataInputs)
      throw CircuitFault("element " + std::to_string(id) + " has " + std::to_string(e.InputCount) +
                         " inputs");
    int deepest = 0;
    for (int i = 0; i < e.InputCount; ++i) {
      const int source = e.InputSource[i];
      // A label input's depth is 0, or 1 when it passes the inverter of a complemented variable.
      if (source == 0) {
        deepest = std::max(deepest, builder.LabelDepth(e.InputLabels[i], inputInverted[id][i]));
        continue;
      }
      if (source < 0 || source >= id)
        throw CircuitFault("element " + std::to_string(id) + " has the source " +
                           std::to_string(source));
      // An inverted input from an element flips that element's output inversion. The source's
      // depth rises by one when an inverter appears and falls by one when two cancel. For example,
      // a source of depth 2 goes to 3 for the first inverting consumer and back to 2 for a second
      // one.
      if (inputInverted[id][i] != 0) {
        outputInverted[source] ^= 1;
        depth[source] += outputInverted[source] != 0 ? 1 : -1;
        inputInverted[id][i] = 0;
      }
      // Read after the flip above, so an added or cancelled inverter is already in the source's
      // depth.
      deepest = std::max(deepest, depth[source]);
    }
    if (e.Kind == KindMultiplexer) {
      // A multiplexer's inputs are its data and select inputs. Selects records which variables
      // drive its select inputs.
      builder.Add(PartKind::Multiplexer, e.InputCount, e.InputCount + e.SelectCount,
                  SelectVariables(e.SelectLabels, e.SelectCount));
    } else {
      builder.Add(GateKind(e.Kind), e.InputCount, e.InputCount);
    }
    // The element's deepest input plus itself plus its current output inverter. A later parent
    // that inverts this output adjusts the depth again.
    depth[id] = deepest + 1 + outputInverted[id];
  }
  // Inverters are counted once the inversions have settled.
  for (int id = 1; id <= count; ++id) {
    if (outputInverted[id] != 0) builder.AddInverter();
  }
  // The last element drives the output, so its depth is the circuit's depth.
  return builder.Finish(depth[count]);
}

// A single demultiplexer whose outputs must number 2^SelectCount, with 1..kMaxSelectInputs
// selects. Its select labels add no inverter and no depth. With 3 selects, 8 outputs, two used and
// Direct 1 the result is a DMUX8 and a NAND2 at depth 2.
CircuitCost DemultiplexerCost(const Circuit& model) {
  const OutputDemultiplexer& d = model.Dmux;
  if (d.OutputCount != (1 << d.SelectCount) || d.SelectCount < 1 ||
      d.SelectCount > kMaxSelectInputs)
    throw CircuitFault("the demultiplexer's outputs do not match its select inputs");
  CostBuilder builder;
  builder.Add(PartKind::Demultiplexer, d.OutputCount, d.SelectCount,
              SelectVariables(d.SelectLabels, d.SelectCount));
  // The 1 below is the demultiplexer itself, ahead of the gate path returned here.
  const int behind = AddOutputGate(builder, UsedOutputs(d.Used, d.OutputCount), d.Direct);
  return builder.Finish(1 + behind);
}

// Each multiplexer input is either a label or a group of the shared demultiplexer's outputs. The
// multiplexer and the demultiplexer are counted once each.
CircuitCost MuxAndDmuxCost(const Circuit& model) {
  const GroupMultiplexer& mux = model.MdMux;
  const SharedDemultiplexer& dmux = model.MdDmux;
  if (mux.InputCount != (1 << mux.SelectCount) || mux.SelectCount < 1 ||
      mux.SelectCount > kMaxSelectInputs)
    throw CircuitFault("the multiplexer's inputs do not match its select inputs");
  if (dmux.OutputCount != (1 << dmux.SelectCount) || dmux.SelectCount < 1 ||
      dmux.SelectCount > kMaxSelectInputs)
    throw CircuitFault("the demultiplexer's outputs do not match its select inputs");
  CostBuilder builder;
  builder.Add(PartKind::Multiplexer, mux.InputCount, mux.InputCount + mux.SelectCount,
              SelectVariables(mux.SelectLabels, mux.SelectCount));
  builder.Add(PartKind::Demultiplexer, dmux.OutputCount, dmux.SelectCount,
              SelectVariables(dmux.SelectLabels, dmux.SelectCount));
  // A group input's depth is the demultiplexer (the 1 below) plus its gate path. A label input's
  // depth is 0 or 1. Gate parts are added once for each input that names a group.
  int deepest = 0;
  for (int i = 0; i < mux.InputCount; ++i) {
    const int group = mux.InputGroup[i];
    if (group == 0) {
      deepest = std::max(deepest, builder.LabelDepth(mux.InputLabels[i], false));
      continue;
    }
    // Groups are numbered from 1, so OutputGroups is indexed by the group number directly.
    if (group < 1 || group > model.GroupCount || group > kMaxOutputGroups)
      throw CircuitFault("multiplexer input " + std::to_string(i) + " refers to group " +
                         std::to_string(group));
    const OutputGroup& g = model.OutputGroups[group];
    deepest = std::max(deepest,
                       1 + AddOutputGate(builder, UsedOutputs(g.Used, dmux.OutputCount), g.Direct));
  }
  // The final 1 is the multiplexer itself.
  return builder.Finish(deepest + 1);
}

}  // namespace

// Any kind other than the four gates is named NOT. The width is appended, so (Nand, 2) gives
// NAND2.
std::string GateName(PartKind kind, int inputs) {
  const char* name = kind == PartKind::And    ? "AND"
                     : kind == PartKind::Or   ? "OR"
                     : kind == PartKind::Nand ? "NAND"
                     : kind == PartKind::Nor  ? "NOR"
                                              : "NOT";
  return name + std::to_string(inputs);
}

// A kind outside the three cases gives an empty cost instead of throwing.
CircuitCost CostOf(const Circuit& model, CircuitKind kind) {
  switch (kind) {
    case CircuitKind::ElementList:
      return ElementListCost(model);
    case CircuitKind::Demultiplexer:
      return DemultiplexerCost(model);
    case CircuitKind::MuxAndDmux:
      return MuxAndDmuxCost(model);
  }
  return {};
}

}  // namespace velkarn::engine
