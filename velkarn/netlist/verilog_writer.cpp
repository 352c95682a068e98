/*
 * Writes a Netlist as structural Verilog. The header lines become // comments. Then comes one
 * module per distinct ModuleName, written from the first cell with that name. Last comes the top
 * module circuit: the inputs and F as ports, a wire for each cell output, an instance per cell in
 * netlist order, and F assigned from the output net. WriteModule and WriteInstance must agree on
 * port names: d, s and y for multiplexers; s, en and yk_n for demultiplexers; a and y for gates
 * and inverters.
 */
#include "velkarn/netlist/verilog_writer.h"

#include <ostream>
#include <set>

namespace velkarn::netlist {

namespace {

// "d0, d1, d2" with the given prefix.
std::string Pins(const char* prefix, std::size_t count, bool descending = false) {
  // Pins("d", 3) gives "d0, d1, d2", and the descending form gives "d2, d1, d0". A count of 0
  // gives an empty string.
  std::string pins;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t k = descending ? count - 1 - i : i;
    pins += (i == 0 ? "" : ", ") + (prefix + std::to_string(k));
  }
  return pins;
}

// Splits the list on ", " and prefixes each pin, so ("input", "s1, s0") gives "input s1, input s0,
// ". The trailing comma lets the caller append the last port.
std::string Declared(const char* direction, const std::string& pins) {
  std::string text;
  std::size_t start = 0;
  while (start < pins.size()) {
    std::size_t end = pins.find(", ", start);
    if (end == std::string::npos) end = pins.size();
    text += std::string(direction) + " " + pins.substr(start, end - start) + ", ";
    start = end + 2;
  }
  return text;
}

const char* GateOperator(CellKind kind) {
  return kind == CellKind::And || kind == CellKind::Nand ? " & " : " | ";
}

void WriteModule(std::ostream& out, const Cell& cell) {
  const std::size_t n = cell.data.size();
  const std::size_t s = cell.select.size();
  out << "module " << cell.ModuleName() << "(";
  switch (cell.kind) {
    case CellKind::Multiplexer:
      // Concatenation lists the highest bit first, so d0 lands in bit 0 and the selects index it
      // as a binary number. With s1 = 1 and s0 = 0, y is d2.
      out << Declared("input", Pins("d", n)) << Declared("input", Pins("s", s, true))
          << "output y);\n  wire [" << n - 1 << ":0] d = {" << Pins("d", n, true)
          << "};\n  assign y = d[{" << Pins("s", s, true) << "}];\n";
      break;
    case CellKind::Demultiplexer: {
      const std::size_t outputs = cell.outputs.size();
      out << Declared("input", Pins("s", s, true)) << "input en";
      for (std::size_t k = 0; k < outputs; ++k) out << ", output y" << k << "_n";
      out << ");\n  // Active low: output k is 0 while enabled with k on the select inputs.\n";
      // Each output compares the select vector with k as an s-bit literal: 3 selects and k = 5
      // give "3'd5".
      for (std::size_t k = 0; k < outputs; ++k) {
        out << "  assign y" << k << "_n = ~(en & ({" << Pins("s", s, true) << "} == " << s << "'d"
            << k << "));\n";
      }
      break;
    }
    case CellKind::And:
    case CellKind::Or:
    case CellKind::Nand:
    case CellKind::Nor: {
      // NAND and NOR wrap the chain in ~( ), so a 3-input NAND reads y = ~(a0 & a1 & a2).
      const bool negated = cell.kind == CellKind::Nand || cell.kind == CellKind::Nor;
      out << Declared("input", Pins("a", n))
          << "output y);\n  assign y = " << (negated ? "~(" : "");
      for (std::size_t i = 0; i < n; ++i)
        out << (i == 0 ? "" : GateOperator(cell.kind)) << 'a' << i;
      out << (negated ? ")" : "") << ";\n";
      break;
    }
    case CellKind::Inverter:
      out << "input a, output y);\n  assign y = ~a;\n";
      break;
  }
  out << "endmodule\n\n";
}

std::string Net(const std::string& name) {
  // The netlist's constant nets become Verilog one-bit literals.
  if (name == "0") return "1'b0";
  if (name == "1") return "1'b1";
  return name;
}

void WriteInstance(std::ostream& out, const Cell& cell) {
  out << "  " << cell.ModuleName() << ' ' << cell.name << '(';
  bool first = true;
  auto pin = [&](const std::string& port, const std::string& net) {
    out << (first ? "" : ", ") << '.' << port << '(' << Net(net) << ')';
    first = false;
  };
  const bool gate = cell.kind != CellKind::Multiplexer && cell.kind != CellKind::Demultiplexer;
  if (cell.kind == CellKind::Inverter) {
    pin("a", cell.data[0]);
  } else {
    for (std::size_t i = 0; i < cell.data.size(); ++i)
      pin((gate ? "a" : "d") + std::to_string(i), cell.data[i]);
  }
  // select[0] is the most significant, so it goes to the highest pin: {"x3", "x1"} connects
  // .s1(x3) and .s0(x1).
  for (std::size_t i = 0; i < cell.select.size(); ++i)
    pin("s" + std::to_string(cell.select.size() - 1 - i), cell.select[i]);
  // The enable is tied to the constant 1, written as 1'b1.
  if (cell.enable) pin("en", "1");
  if (cell.kind == CellKind::Demultiplexer) {
    for (std::size_t k = 0; k < cell.outputs.size(); ++k)
      pin("y" + std::to_string(k) + "_n", cell.outputs[k]);
  } else {
    // All cells other than the demultiplexer have exactly one output, y.
    pin("y", cell.outputs[0]);
  }
  out << ");\n";
}

}  // namespace

void WriteVerilog(std::ostream& out, const Netlist& netlist, const NetlistHeader& header) {
  for (const std::string& line : HeaderLines(header)) out << "// " << line << '\n';
  out << '\n';
  // Records the module names already written, so two 4-input multiplexers emit mux4 only once.
  std::set<std::string> written;
  for (const Cell& cell : netlist.cells) {
    if (written.insert(cell.ModuleName()).second) WriteModule(out, cell);
  }
  out << "module circuit(";
  for (const std::string& input : netlist.inputs) out << "input " << input << ", ";
  out << "output F);\n";
  for (const Cell& cell : netlist.cells) {
    // Declares every cell output, including the inverted variables xk_n. The inputs are ports and
    // are never cell outputs.
    for (const std::string& output : cell.outputs) out << "  wire " << output << ";\n";
  }
  for (const Cell& cell : netlist.cells) WriteInstance(out, cell);
  out << "  assign F = " << Net(netlist.output) << ";\nendmodule\n";
}

}  // namespace velkarn::netlist
