/*
 * Turns a recorded engine::Circuit into a flat Netlist of named cells and nets. NetlistBuilder
 * runs one pass chosen by the circuit kind; that pass fills cells_, sets output_ and widens
 * variables_. Inverters for negated variables are collected apart in negations_. Build then lists
 * the input variables from the variables_ bitmask and puts those inverters ahead of all other
 * cells. NetName gives every net the name the simulator uses, and Cell::ModuleName gives the
 * module each cell instantiates.
 */
#include "velkarn/netlist/netlist.h"

#include <algorithm>

#include "velkarn/engine/cube.h"

namespace velkarn::netlist {

namespace {

// Joins a prefix, the decimal index and a suffix, so ("e", 5, "_out") gives "e5_out".
std::string Numbered(const char* prefix, int index, const char* suffix) {
  return prefix + std::to_string(index) + suffix;
}

// Holds the state that one Build fills in. Every pass appends to cells_ and negations_ and ORs
// bits into variables_, so a builder serves one netlist.
class NetlistBuilder {
 public:
  NetlistBuilder(const engine::Circuit& circuit, unsigned variables)
      : circuit_(circuit), variables_(variables) {}

  // Runs the structure's pass first, because the passes set variables_ through LabelInput and
  // Selects. Only after that can the input list be taken from the bitmask.
  Netlist Build(engine::CircuitKind kind) {
    switch (kind) {
      case engine::CircuitKind::ElementList:
        ElementList();
        break;
      case engine::CircuitKind::Demultiplexer:
        DemultiplexerStructure();
        break;
      case engine::CircuitKind::MuxAndDmux:
        MuxAndDmux();
        break;
    }
    Netlist netlist;
    // Scans the bits from the highest variable down, so with variables_ = 0b1011 the inputs read
    // x3, x1, x0.
    for (int k = engine::kVariables - 1; k >= 0; --k) {
      if ((variables_ >> k) & 1u) netlist.inputs.push_back(NetName({engine::NetKind::Variable, k}));
    }
    // The inverters of the variables come first: every net is driven before it is read.
    netlist.cells = std::move(negations_);
    // Element cells follow in the order they were built. An element may only read lower-numbered
    // elements, and each of its input inverters is pushed just before it, so every driver comes
    // before its readers.
    netlist.cells.insert(netlist.cells.end(), cells_.begin(), cells_.end());
    netlist.output = output_;
    return netlist;
  }

 private:
  // The net of a label ("0", "1", "x3", "~x3"), negated when `inverted`.
  std::string LabelInput(const std::string& label, bool inverted, const std::string& where) {
    // A label LabelNet cannot map comes back as None and is rejected with the caller's position
    // text.
    engine::Net net = engine::LabelNet(label);
    if (net.Kind == engine::NetKind::None)
      throw engine::CircuitFault(where + " carries \"" + label + "\"");
    // A constant flips, so "1" becomes "0". A variable and its negation swap, so an inverted "~x3"
    // reads plain x3 and needs no inverter.
    if (inverted) {
      if (net.Kind == engine::NetKind::Constant)
        net.Index = 1 - net.Index;
      else
        net.Kind = net.Kind == engine::NetKind::Variable ? engine::NetKind::NegatedVariable
                                                         : engine::NetKind::Variable;
    }
    // Both x3 and x3_n make x3 an input, because x3_n is driven from x3.
    if (net.Kind == engine::NetKind::Variable || net.Kind == engine::NetKind::NegatedVariable)
      variables_ |= 1u << net.Index;
    // Each negated variable gets its driver inverter here. Negate adds at most one inverter per
    // variable.
    if (net.Kind == engine::NetKind::NegatedVariable) Negate(net.Index);
    return NetName(net);
  }

  // Bit k of negated_ records that inv_xk already exists, so repeated uses of ~xk share one
  // inverter driving xk_n from xk.
  void Negate(int variable) {
    if ((negated_ >> variable) & 1u) return;
    negated_ |= 1u << variable;
    negations_.push_back(Inverter("inv_x" + std::to_string(variable),
                                  NetName({engine::NetKind::Variable, variable}),
                                  NetName({engine::NetKind::NegatedVariable, variable}),
                                  {engine::NetKind::NegatedVariable, variable}));
  }

  // Builds a one-input, one-output inverter cell. The net passed in is its simulator net; callers
  // pass a default net for inverters whose output is no simulator wire.
  static Cell Inverter(std::string name, std::string input, std::string output, engine::Net net) {
    Cell cell;
    cell.kind = CellKind::Inverter;
    cell.name = std::move(name);
    cell.data = {std::move(input)};
    cell.outputs = {std::move(output)};
    cell.outputNets = {net};
    return cell;
  }

  std::vector<std::string> Selects(const std::array<std::string, 4>& labels, int count,
                                   const std::string& where) {
    // Rejects a select count outside 1..kMaxSelectInputs. Only plain variables may select: a
    // constant or negated label throws.
    if (count < 1 || count > engine::kMaxSelectInputs)
      throw engine::CircuitFault(where + " has " + std::to_string(count) + " select inputs");
    std::vector<std::string> select;
    for (int k = 0; k < count; ++k) {
      const engine::Net net = engine::LabelNet(labels[k]);
      if (net.Kind != engine::NetKind::Variable)
        throw engine::CircuitFault(where + " selects with \"" + labels[k] + "\"");
      // Select variables become inputs too, and their names keep the given order, most significant
      // first.
      variables_ |= 1u << net.Index;
      select.push_back(NetName(net));
    }
    return select;
  }

  // The cell's output as `gate`, and through an inverter as `output` when `inverted`;
  // else the cell drives `output` itself.
  void Add(Cell cell, bool inverted, engine::Net gate, engine::Net output) {
    // With an inverted output, the cell drives the gate net (e5_gate) and the inverter inv_e5
    // drives e5_out. Otherwise the cell drives e5_out directly.
    const std::string gateName = NetName(inverted ? gate : output);
    cell.outputs = {gateName};
    cell.outputNets = {inverted ? gate : output};
    // Copies the name before the cell is moved into cells_, because the inverter is named after
    // it.
    const std::string name = cell.name;
    cells_.push_back(std::move(cell));
    if (inverted) cells_.push_back(Inverter("inv_" + name, gateName, NetName(output), output));
  }

  void ElementList() {
    // Elements are numbered from 1 and stored at index id - 1. A count outside 1..kMaxElements
    // throws.
    if (circuit_.ElementCount < 1 || circuit_.ElementCount > engine::kMaxElements)
      throw engine::CircuitFault("the element list is empty");
    for (int id = 1; id <= circuit_.ElementCount; ++id) Element(circuit_.Elements[id - 1], id);
    // The last element's output is F.
    output_ = NetName({engine::NetKind::ElementOutput, circuit_.ElementCount});
  }

  void Element(const engine::Element& e, int id) {
    const std::string where = "element " + std::to_string(id);
    if (e.InputCount < 1 || e.InputCount > engine::kMaxDataInputs)
      throw engine::CircuitFault(where + " has " + std::to_string(e.InputCount) + " inputs");
    Cell cell;
    cell.name = "e" + std::to_string(id);
    switch (e.Kind) {
      case engine::KindMultiplexer:
        cell.kind = CellKind::Multiplexer;
        cell.select = Selects(e.SelectLabels, e.SelectCount, where);
        // A multiplexer's input count must be exactly 2^selects: 2 selects need 4 inputs, and 3
        // inputs are rejected.
        if (e.InputCount != (1 << e.SelectCount))
          throw engine::CircuitFault(where + " has inputs that its select inputs cannot reach");
        break;
      case engine::KindAnd:
        cell.kind = CellKind::And;
        break;
      case engine::KindOr:
        cell.kind = CellKind::Or;
        break;
      case engine::KindNand:
        cell.kind = CellKind::Nand;
        break;
      case engine::KindNor:
        cell.kind = CellKind::Nor;
        break;
      default:
        // Any kind other than these five throws with its number.
        throw engine::CircuitFault(where + " is of kind " + std::to_string(e.Kind));
    }
    for (int i = 0; i < e.InputCount; ++i) {
      const std::string input = where + " input " + std::to_string(i);
      const int source = e.InputSource[i];
      const bool inverted = e.InputInverted[i] != 0;
      // Source 0 means the input is a label (constant or variable). Source k means element k's
      // output.
      if (source == 0) {
        cell.data.push_back(LabelInput(e.InputLabels[i], inverted, input));
        continue;
      }
      // A source must be an earlier element (0 < source < id). This rules out loops and forward
      // reads, and it keeps the driver already emitted.
      if (source < 0 || source >= id)
        throw engine::CircuitFault(input + " has the source " + std::to_string(source));
      const std::string driver = NetName({engine::NetKind::ElementOutput, source});
      if (!inverted) {
        cell.data.push_back(driver);
        continue;
      }
      // Each inverted element input gets its own inverter. For example, element 4 reading e1
      // inverted on input 2 adds inv_e4_in2 driving "e4_in2_n". That inverter carries no simulator
      // net and is pushed before e4 itself.
      const std::string negated = Numbered(("e" + std::to_string(id) + "_in").c_str(), i, "_n");
      cells_.push_back(
          Inverter("inv_e" + std::to_string(id) + "_in" + std::to_string(i), driver, negated, {}));
      cell.data.push_back(negated);
    }
    Add(std::move(cell), e.OutputInverted != 0, {engine::NetKind::ElementGate, id},
        {engine::NetKind::ElementOutput, id});
  }

  // Builds the single "dmux" cell with its enable tied high and 2^selects active-low outputs (3
  // selects give dmux_y0_n..dmux_y7_n). It returns their names for the groups to read.
  std::vector<std::string> Demultiplexer(const std::array<std::string, 4>& labels, int selects,
                                         int outputs) {
    Cell cell;
    cell.kind = CellKind::Demultiplexer;
    cell.name = "dmux";
    cell.select = Selects(labels, selects, "the demultiplexer");
    if (outputs != (1 << selects))
      throw engine::CircuitFault("the demultiplexer's outputs do not match its select inputs");
    cell.enable = true;
    for (int k = 0; k < outputs; ++k) {
      cell.outputs.push_back(NetName({engine::NetKind::DemultiplexerOutput, k}));
      cell.outputNets.push_back({engine::NetKind::DemultiplexerOutput, k});
    }
    std::vector<std::string> nets = cell.outputs;
    cells_.push_back(std::move(cell));
    return nets;
  }

  // The group's gate over its used outputs (a NAND of active-low outputs: any of them
  // selected), inverted when not Direct; the net of the group's output.
  std::string Group(int group, const std::array<std::uint8_t, 16>& used, bool direct,
                    const std::vector<std::string>& outputs) {
    Cell cell;
    cell.kind = CellKind::Nand;
    cell.name = "group" + std::to_string(group);
    // used[k] == 1 puts output k into the NAND. Because the outputs are active low, the NAND is 1
    // exactly when the select inputs pick one of the group's outputs.
    for (std::size_t k = 0; k < outputs.size(); ++k) {
      if (used[k] == 1) cell.data.push_back(outputs[k]);
    }
    if (cell.data.empty()) return direct ? "0" : "1";  // no output can select the group
    // A non-direct group is inverted, giving group<g>_gate plus an inverter driving group<g>_out.
    Add(std::move(cell), !direct, {engine::NetKind::GroupGate, group},
        {engine::NetKind::GroupOutput, group});
    return NetName({engine::NetKind::GroupOutput, group});
  }

  void DemultiplexerStructure() {
    const engine::OutputDemultiplexer& d = circuit_.Dmux;
    const std::vector<std::string> outputs =
        Demultiplexer(d.SelectLabels, d.SelectCount, d.OutputCount);
    // The structure's single group 0 drives F.
    output_ = Group(0, d.Used, d.Direct != 0, outputs);
  }

  void MuxAndDmux() {
    const engine::GroupMultiplexer& mux = circuit_.MdMux;
    // Caps the group count at kMaxOutputGroups. Groups are numbered from 1 in both OutputGroups
    // and groupNets, so slot 0 of groupNets stays empty.
    const int groups = std::min(circuit_.GroupCount, engine::kMaxOutputGroups);
    std::vector<std::string> groupNets(groups + 1);
    // The shared demultiplexer is only built when at least one group exists.
    if (groups > 0) {
      const engine::SharedDemultiplexer& d = circuit_.MdDmux;
      const std::vector<std::string> outputs =
          Demultiplexer(d.SelectLabels, d.SelectCount, d.OutputCount);
      for (int g = 1; g <= groups; ++g) {
        const engine::OutputGroup& group = circuit_.OutputGroups[g];
        groupNets[g] = Group(g, group.Used, group.Direct != 0, outputs);
      }
    }
    Cell cell;
    cell.kind = CellKind::Multiplexer;
    cell.name = "mux";
    cell.select = Selects(mux.SelectLabels, mux.SelectCount, "the multiplexer");
    if (mux.InputCount != (1 << mux.SelectCount))
      throw engine::CircuitFault("the multiplexer's inputs do not match its select inputs");
    for (int i = 0; i < mux.InputCount; ++i) {
      const int group = mux.InputGroup[i];
      const std::string where = "multiplexer input " + std::to_string(i);
      // Group 0 means the input is a label, read uninverted. Group g takes that group's net, which
      // may be the constant "0" or "1" when the group uses no outputs.
      if (group == 0) {
        cell.data.push_back(LabelInput(mux.InputLabels[i], false, where));
      } else if (group < 1 || group > groups) {
        throw engine::CircuitFault(where + " refers to group " + std::to_string(group));
      } else {
        cell.data.push_back(groupNets[group]);
      }
    }
    // The multiplexer drives mux_out, the function, directly with no inverter.
    Add(std::move(cell), false, {}, {engine::NetKind::Function, 0});
    output_ = NetName({engine::NetKind::Function, 0});
  }

  const engine::Circuit& circuit_;
  // Bit k set means xk is an input of the netlist.
  unsigned variables_ = 0;
  // Bit k set means inv_xk has been built.
  unsigned negated_ = 0;
  std::vector<Cell> negations_;
  std::vector<Cell> cells_;
  std::string output_;
};

}  // namespace

// Width comes from the data count, except for a demultiplexer, which uses its output count: a
// 3-input NAND is "nand3" and an 8-output dmux is "dmux8". Cells with equal names share one
// Verilog module.
std::string Cell::ModuleName() const {
  const std::string n = std::to_string(data.size());
  switch (kind) {
    case CellKind::Multiplexer:
      return "mux" + n;
    case CellKind::Demultiplexer:
      return "dmux" + std::to_string(outputs.size());
    case CellKind::And:
      return "and" + n;
    case CellKind::Or:
      return "or" + n;
    case CellKind::Nand:
      return "nand" + n;
    case CellKind::Nor:
      return "nor" + n;
    case CellKind::Inverter:
      return "inv";
  }
  return "cell";
}

std::string NetName(engine::Net net) {
  switch (net.Kind) {
    case engine::NetKind::None:
      return "";
    case engine::NetKind::Constant:
      // Any nonzero constant index names "1".
      return net.Index != 0 ? "1" : "0";
    case engine::NetKind::Variable:
      return Numbered("x", net.Index, "");
    case engine::NetKind::NegatedVariable:
      return Numbered("x", net.Index, "_n");
    case engine::NetKind::ElementOutput:
      return Numbered("e", net.Index, "_out");
    case engine::NetKind::ElementGate:
      return Numbered("e", net.Index, "_gate");
    case engine::NetKind::DemultiplexerOutput:
      // Demultiplexer output names end in "_n" because those outputs are active low.
      return Numbered("dmux_y", net.Index, "_n");
    case engine::NetKind::GroupGate:
      return Numbered("group", net.Index, "_gate");
    case engine::NetKind::GroupOutput:
      return Numbered("group", net.Index, "_out");
    case engine::NetKind::Function:
      return "mux_out";
  }
  return "";
}

Netlist BuildNetlist(const engine::Circuit& circuit, engine::CircuitKind kind,
                     unsigned functionVariables) {
  // functionVariables seeds the input bitmask, so variables of F appear as inputs even when no
  // cell reads them.
  return NetlistBuilder(circuit, functionVariables).Build(kind);
}

std::vector<std::string> HeaderLines(const NetlistHeader& header) {
  // The three lines always come in this order: function, structure, program.
  return {"F = " + header.function, "Structure: " + header.structure,
          "Written by " + header.program};
}

}  // namespace velkarn::netlist
