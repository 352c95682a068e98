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

void WriteCell(std::ostream& out, const Cell& cell) {
  const std::size_t n = cell.data.size();
  const std::size_t s = cell.select.size();
  switch (cell.kind) {
    case CellKind::Multiplexer: {
      // Inputs d0 .. d(n-1), then the select inputs, the most significant first.
      std::vector<std::string> inputs = cell.data;
      inputs.insert(inputs.end(), cell.select.begin(), cell.select.end());
      std::vector<std::string> rows;
      for (std::size_t i = 0; i < n; ++i) {
        std::string row(n, '-');
        row[i] = '1';
        for (std::size_t b = 0; b < s; ++b) row += ((i >> (s - 1 - b)) & 1u) ? '1' : '0';
        rows.push_back(row);
      }
      Table(out, inputs, cell.outputs[0], rows);
      break;
    }
    case CellKind::Demultiplexer: {
      // Output k is 1 unless enabled with k on the select inputs.
      std::vector<std::string> inputs = cell.select;
      inputs.push_back("1");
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
    case CellKind::And:
      Table(out, cell.data, cell.outputs[0], {std::string(n, '1')});
      break;
    case CellKind::Nor:
      Table(out, cell.data, cell.outputs[0], {std::string(n, '0')});
      break;
    case CellKind::Or:
      Table(out, cell.data, cell.outputs[0], OneColumnRows(n, '1', '-'));
      break;
    case CellKind::Nand:
      Table(out, cell.data, cell.outputs[0], OneColumnRows(n, '0', '-'));
      break;
    case CellKind::Inverter:
      Table(out, cell.data, cell.outputs[0], {"0"});
      break;
  }
}

}  // namespace

void WriteBlif(std::ostream& out, const Netlist& netlist, const NetlistHeader& header) {
  for (const std::string& line : HeaderLines(header)) out << "# " << line << '\n';
  out << ".model circuit\n.inputs";
  for (const std::string& input : netlist.inputs) out << ' ' << input;
  out << "\n.outputs F\n";
  Table(out, {}, "0", {});
  Table(out, {}, "1", {""});
  for (const Cell& cell : netlist.cells) {
    out << "# " << cell.name << ": " << cell.ModuleName() << '\n';
    WriteCell(out, cell);
  }
  Table(out, {netlist.output}, "F", {"1"});
  out << ".end\n";
}

}  // namespace velkarn::netlist
