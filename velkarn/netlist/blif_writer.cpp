#include "velkarn/netlist/blif_writer.h"

#include <algorithm>
#include <ostream>

namespace velkarn::netlist {

namespace {

// BLIF has no constants: the nets "0" and "1" become tables without inputs.
std::string Net(const std::string& name) {
  if (name == "0") return "const0";
  if (name == "1") return "const1";
  return name;
}

// A table of the on-set `rows` over `inputs`. A net read twice (a multiplexer with "1" on
// two data inputs) becomes one column; a row that wants it both 0 and 1 is dropped.
void Table(std::ostream& out, const std::vector<std::string>& inputs, const std::string& output,
           const std::vector<std::string>& rows) {
  std::vector<std::string> columns;
  std::vector<std::size_t> columnOf;
  for (const std::string& input : inputs) {
    const auto at = std::find(columns.begin(), columns.end(), input);
    columnOf.push_back(static_cast<std::size_t>(at - columns.begin()));
    if (at == columns.end()) columns.push_back(input);
  }
  out << ".names";
  for (const std::string& column : columns) out << ' ' << Net(column);
  out << ' ' << Net(output) << '\n';
  for (const std::string& row : rows) {
    std::string merged(columns.size(), '-');
    bool possible = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
      char& value = merged[columnOf[i]];
      if (row[i] == '-') continue;
      if (value != '-' && value != row[i]) possible = false;
      value = row[i];
    }
    if (possible) out << merged << (merged.empty() ? "" : " ") << "1\n";
  }
}

// Rows of `width` columns, each with `mark` in one column and `rest` elsewhere.
std::vector<std::string> OneColumnRows(std::size_t width, char mark, char rest) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < width; ++i) {
    std::string row(width, rest);
    row[i] = mark;
    rows.push_back(row);
  }
  return rows;
}

// The on-set of a multiplexer over d0 .. d(n-1), then its select inputs, the most
// significant first.
std::vector<std::string> MultiplexerRows(std::size_t n, std::size_t s) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < n; ++i) {
    std::string row(n, '-');
    row[i] = '1';
    for (std::size_t b = 0; b < s; ++b) row += ((i >> (s - 1 - b)) & 1u) ? '1' : '0';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> GateRows(CellKind kind, std::size_t n) {
  switch (kind) {
    case CellKind::And:
      return {std::string(n, '1')};
    case CellKind::Nor:
      return {std::string(n, '0')};
    case CellKind::Or:
      return OneColumnRows(n, '1', '-');
    case CellKind::Nand:
      return OneColumnRows(n, '0', '-');
    default:
      return {"0"};  // the inverter
  }
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// yosys reads tables of at most 12 inputs: a wider element (a multiplexer of 16 data
// inputs, a gate of 13 or more) is written as parts named "<output>_part<k>", then its
// output over the parts.
constexpr std::size_t kWidestTable = 12;

void WriteMultiplexer(std::ostream& out, const Cell& cell) {
  const std::size_t n = cell.data.size(), s = cell.select.size();
  if (n + s <= kWidestTable) {
    Table(out, Joined(cell.data, cell.select), cell.outputs[0], MultiplexerRows(n, s));
    return;
  }
  const std::size_t low = s / 2, high = s - low, width = std::size_t{1} << low;
  const std::vector<std::string> lowSelect(cell.select.begin() + high, cell.select.end());
  const std::vector<std::string> highSelect(cell.select.begin(), cell.select.begin() + high);
  std::vector<std::string> parts;
  for (std::size_t p = 0; p < (std::size_t{1} << high); ++p) {
    parts.push_back(cell.outputs[0] + "_part" + std::to_string(p));
    const std::vector<std::string> data(cell.data.begin() + p * width,
                                        cell.data.begin() + (p + 1) * width);
    Table(out, Joined(data, lowSelect), parts.back(), MultiplexerRows(width, low));
  }
  Table(out, Joined(parts, highSelect), cell.outputs[0], MultiplexerRows(parts.size(), high));
}

void WriteGate(std::ostream& out, const Cell& cell) {
  const std::size_t n = cell.data.size();
  if (n <= kWidestTable) {
    Table(out, cell.data, cell.outputs[0], GateRows(cell.kind, n));
    return;
  }
  // AND parts under an AND or a NAND, OR parts under an OR or a NOR.
  const CellKind partKind =
      cell.kind == CellKind::And || cell.kind == CellKind::Nand ? CellKind::And : CellKind::Or;
  std::vector<std::string> parts;
  for (std::size_t first = 0; first < n; first += 8) {
    const std::vector<std::string> data(cell.data.begin() + first,
                                        cell.data.begin() + std::min(n, first + 8));
    parts.push_back(cell.outputs[0] + "_part" + std::to_string(parts.size()));
    Table(out, data, parts.back(), GateRows(partKind, data.size()));
  }
  Table(out, parts, cell.outputs[0], GateRows(cell.kind, parts.size()));
}

void WriteCell(std::ostream& out, const Cell& cell) {
  const std::size_t s = cell.select.size();
  switch (cell.kind) {
    case CellKind::Multiplexer:
      WriteMultiplexer(out, cell);
      break;
    case CellKind::Demultiplexer: {
      // Output k is 1 unless enabled with k on the select inputs.
      const std::vector<std::string> inputs = Joined(cell.select, {"1"});
      for (std::size_t k = 0; k < cell.outputs.size(); ++k) {
        std::vector<std::string> rows{std::string(s, '-') + '0'};
        for (std::size_t b = 0; b < s; ++b) {
          std::string row(s + 1, '-');
          row[b] = ((k >> (s - 1 - b)) & 1u) ? '0' : '1';
          rows.push_back(row);
        }
        Table(out, inputs, cell.outputs[k], rows);
      }
      break;
    }
    default:
      WriteGate(out, cell);
      break;
  }
}

}  // namespace

void WriteBlif(std::ostream& out, const Netlist& netlist, const NetlistHeader& header) {
  for (const std::string& line : HeaderLines(header)) out << "# " << line << '\n';
  out << ".model circuit\n.inputs";
  for (const std::string& input : netlist.inputs) out << ' ' << input;
  out << "\n.outputs F\n";
  // Only the constants in use; a comment line would end a table for some readers.
  auto reads = [&](const std::string& constant) {
    if (netlist.output == constant) return true;
    return std::any_of(netlist.cells.begin(), netlist.cells.end(), [&](const Cell& cell) {
      return (cell.enable && constant == "1") ||
             std::find(cell.data.begin(), cell.data.end(), constant) != cell.data.end();
    });
  };
  if (reads("0")) Table(out, {}, "0", {});
  if (reads("1")) Table(out, {}, "1", {""});
  for (const Cell& cell : netlist.cells) WriteCell(out, cell);
  Table(out, {netlist.output}, "F", {"1"});
  out << ".end\n";
}

}  // namespace velkarn::netlist
