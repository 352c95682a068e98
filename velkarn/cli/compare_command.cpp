/*
 * Realizes one function in every design the comparison offers and reports each design's cost,
 * either as an aligned table with the cheapest rows starred or as a JSON list. RunCompare enters
 * the function, reads a cover to realize, compares structures, then formats the rows; each failing
 * stage prints its notices to `err` and returns kRefused. kCostKeys is shared by the --cheapest
 * check and CostColumn, so one table both validates and resolves the option. AddCompareCommand
 * keeps the options in a shared_ptr that its callback captures.
 */
#include "velkarn/cli/compare_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/json_text.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/comparison_table.h"
#include "velkarn/engine/realization.h"

namespace velkarn::cli {

namespace {

// Adding a pair here makes the name both an accepted --cheapest value and a resolvable column.
const std::pair<const char*, engine::CompareColumn> kCostKeys[] = {
    {"multiplexers", engine::CompareColumn::Multiplexers},
    {"demultiplexers", engine::CompareColumn::Demultiplexers},
    {"gates", engine::CompareColumn::Gates},
    {"inverters", engine::CompareColumn::Inverters},
    {"element_inputs", engine::CompareColumn::ElementInputs},
    {"depth", engine::CompareColumn::Depth},
    {"packages", engine::CompareColumn::Packages},
};

// Linear search by name; an unmatched key falls back to Packages, the same column as the default
// "packages".
engine::CompareColumn CostColumn(const std::string& key) {
  for (const auto& [name, column] : kCostKeys) {
    if (key == name) return column;
  }
  return engine::CompareColumn::Packages;
}

// The structure and gate family as realize's --structure and --gates spell them.
const char* StructureOption(const engine::Design& d) {
  switch (d.Structure) {
    case engine::Multiplexer:
      // Only the multiplexer structure has a gate variant; the other structures ignore UseGates.
      return d.UseGates ? "mux-gates" : "mux";
    case engine::Demultiplexer:
      return "dmux";
    case engine::MultiplexerTree:
      return "tree";
    case engine::MultiplexerAndDemultiplexer:
      return "mux-dmux";
  }
  // Reached only for a value outside the listed enumerators; the empty spelling then goes out as
  // an empty string.
  return "";
}

const char* GatesOption(engine::GateFamily family) {
  switch (family) {
    case engine::NandOnly:
      return "nand";
    case engine::NorOnly:
      return "nor";
    case engine::AndOrNot:
      return "and-or-not";
  }
  return "";
}

template <typename Key>
nlohmann::ordered_json Counts(const std::map<Key, int>& counts) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, count] : counts) {
    if constexpr (std::is_same_v<Key, int>) {
      object[std::to_string(key)] = count;
    } else {
      object[key] = count;
    }
  }
  return object;
}

nlohmann::ordered_json OrNull(int value, bool present) {
  // Null instead of a number lets a reader tell an absent or uncosted figure from a real zero.
  return present ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json RowJson(const engine::ComparisonRow& row) {
  const engine::Design& d = row.Choice;
  // A size of 0 from StructureSize or PairedDmuxSize is written as null.
  const int size = engine::StructureSize(d);
  const int dmuxSize = engine::PairedDmuxSize(d);
  // gate_family is only given for the design StructureOption spells "mux-gates".
  const bool gates = d.Structure == engine::Multiplexer && d.UseGates;
  const engine::CircuitCost& c = row.Cost;
  // For a refused row the scalar figures become null, while its count maps are still written from
  // whatever Cost holds.
  const bool costed = row.Realizable;
  return {
      {"structure", StructureOption(d)},
      {"size", OrNull(size, size != 0)},
      {"dmux_size", OrNull(dmuxSize, dmuxSize != 0)},
      {"gate_family", gates ? nlohmann::ordered_json(GatesOption(d.Gates)) : nullptr},
      {"realizable", row.Realizable},
      {"reason", row.Realizable ? nlohmann::ordered_json(nullptr)
                                : nlohmann::ordered_json(engine::RefusalLine(row.Refusal.Text))},
      {"multiplexers", Counts(c.Multiplexers)},
      {"demultiplexers", Counts(c.Demultiplexers)},
      {"gate_counts", Counts(c.Gates)},
      {"inverters", OrNull(c.Inverters, costed)},
      {"element_inputs", OrNull(c.ElementInputs, costed)},
      {"depth", OrNull(c.Depth, costed)},
      {"packages", OrNull(c.Packages, costed)}};
}

// Characters on the terminal: UTF-8 continuation bytes take no room.
std::size_t Width(const std::string& text) {
  // Counts every byte that is not of the form 10xxxxxx, so a two-byte character counts as 1.
  return std::count_if(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// All cells are built first, the titles at index 0 and rows[r] at r + 1, so each column's width is
// its widest cell, title included.
void PrintTable(const engine::StructureComparison& comparison, engine::CompareColumn cheapestBy,
                std::ostream& out) {
  const std::vector<engine::ComparisonRow>& rows = comparison.Rows;
  std::vector<std::vector<std::string>> cells(rows.size() + 1);
  for (int k = 0; k < engine::kCompareColumnCount; ++k)
    cells[0].push_back(engine::ColumnTitle(static_cast<engine::CompareColumn>(k)));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int k = 0; k < engine::kCompareColumnCount; ++k)
      cells[r + 1].push_back(engine::CellText(rows[r], static_cast<engine::CompareColumn>(k)));
  }
  std::vector<std::size_t> widths(engine::kCompareColumnCount, 0);
  for (const auto& line : cells) {
    for (int k = 0; k < engine::kCompareColumnCount; ++k)
      widths[k] = std::max(widths[k], Width(line[k]));
  }
  // CheapestRows gives indices into `rows`, hence the r - 1 lookup; it may hold several indices,
  // and each is starred.
  const std::vector<std::size_t> cheapest = engine::CheapestRows(rows, cheapestBy);
  for (std::size_t r = 0; r < cells.size(); ++r) {
    const bool marked =
        r > 0 && std::find(cheapest.begin(), cheapest.end(), r - 1) != cheapest.end();
    std::string line = marked ? "* " : "  ";
    // A refused row gives its reason where its costs would be.
    const bool refused = r > 0 && !rows[r - 1].Realizable;
    // A refused row prints only its first two columns, then its reason, so no cost cells sit under
    // the cost titles.
    const int columns = refused ? 2 : engine::kCompareColumnCount;
    for (int k = 0; k < columns; ++k) {
      line += cells[r][k];
      // Pads to the column width plus two spaces, e.g. width 7 and a 4-character cell give 5
      // spaces.
      line += std::string(widths[k] - Width(cells[r][k]) + 2, ' ');
    }
    if (refused) line += "refused: " + engine::RefusalLine(rows[r - 1].Refusal.Text);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Trailing padding was trimmed above, so no line ends in spaces.
    out << line << '\n';
  }
  out << "* cheapest by " << engine::ColumnTitle(cheapestBy) << '\n';
}

}  // namespace

int RunCompare(const CompareOptions& options, std::ostream& out, std::ostream& err) {
  FunctionDocument function;
  if (!EnterFunction(options.function, function, err)) return kRefused;
  // A missing cover carries its reasons in `messages`, which are printed before refusing.
  const engine::CoverReading reading = engine::ReadCoverToRealize(function.FunctionText);
  if (!reading.cover) {
    PrintNotices(err, reading.messages);
    return kRefused;
  }
  const engine::StructureComparison comparison = engine::CompareStructures(*reading.cover);
  // No rows at all is refused with the comparison's own messages.
  if (comparison.Rows.empty()) {
    PrintNotices(err, comparison.Messages);
    return kRefused;
  }
  // JSON output is one array on one line; it has no Function heading and no cheapest marks.
  if (options.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::ComparisonRow& row : comparison.Rows) list.push_back(RowJson(row));
    out << JsonText(list) << '\n';
    return 0;
  }
  out << "Function: " << function.FunctionText << '\n';
  PrintTable(comparison, CostColumn(options.cheapest), out);
  return 0;
}

void AddCompareCommand(CLI::App& app) {
  // The shared_ptr outlives this function, so CLI11 can fill the options and the callback can read
  // them after parsing.
  auto options = std::make_shared<CompareOptions>();
  CLI::App* command = app.add_subcommand(
      "compare",
      "Realize a function in every structure and size of the design dialog and compare "
      "the circuits' cost");
  AddFunctionOptions(*command, options->function);
  std::vector<std::string> keys;
  for (const auto& [name, column] : kCostKeys) keys.push_back(name);
  command->add_option("--cheapest", options->cheapest, "the cost that marks the cheapest rows")
      ->check(CLI::IsMember(keys));
  command->add_flag("--json", options->json, "print one JSON object per row, in a list");
  // Runs after parsing: ChooseFunctionSource settles which function input was given, and a nonzero
  // status is thrown as CLI::RuntimeError so the program exits with it.
  command->callback([options, command] {
    ChooseFunctionSource(*command, options->function);
    const int status = RunCompare(*options, std::cout, std::cerr);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace velkarn::cli
