/*
 * Implements the map command: reads a function from canonical term lists, a literal sum of
 * products or a PLA file, lays out its Karnaugh map with the minimized, optionally exact, cover's
 * loops, and prints it as text or JSON or hands it to an installed map exporter. The callback
 * first fills a FunctionDocument through RunMinimize, RunLiteralMinimize or the PLA reader; MapOf
 * then minimizes again on engine values and LayOutKarnaughMap gives no map for widths it cannot
 * draw. mapExporter is a file-level hook set by SetMapExporter; while it is unset, --export yields
 * kRefused.
 */
#include "velkarn/cli/map_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/cli/exact_output.h"
#include "velkarn/cli/json_text.h"
#include "velkarn/cli/literal_command.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/cli/pla_input.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/document/variable_names.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/files/pla_file.h"

namespace velkarn::cli {

namespace {

// One block per map: a heading naming the map variables and their code when there are any, a
// header row led by the "rows\columns" corner, then one line per row. When a code is columnCount
// characters and a value is one character, each value sits under the last digit of its column's
// code.
void PrintMapText(const FunctionDocument& function, const engine::KarnaughMap& map,
                  std::ostream& out) {
  const int rowCount = static_cast<int>(map.rowVariables.size());
  const int columnCount = static_cast<int>(map.columnVariables.size());
  const std::vector<std::string> names = VariableNamesByBit(function);
  const std::string corner = engine::AxisVariablesText(map.rowVariables, names) + "\\" +
                             engine::AxisVariablesText(map.columnVariables, names);
  for (int m = 0; m < map.maps; ++m) {
    if (!map.mapVariables.empty()) {
      out << engine::AxisVariablesText(map.mapVariables, names) << "="
          << engine::AxisCodeText(map.mapCodes[m], static_cast<int>(map.mapVariables.size()))
          << '\n';
    }
    out << corner;
    for (int c = 0; c < map.columns; ++c)
      out << ' ' << engine::AxisCodeText(map.columnCodes[c], columnCount);
    out << '\n';
    for (int r = 0; r < map.rows; ++r) {
      // With no row variables the label is empty and padding fills the whole corner width.
      const std::string label = rowCount > 0 ? engine::AxisCodeText(map.rowCodes[r], rowCount) : "";
      out << std::string(corner.size() - label.size(), ' ') << label;
      for (int c = 0; c < map.columns; ++c) {
        out << std::string(static_cast<std::size_t>(columnCount), ' ')
            << engine::CellValueText(map.CellAt(m, r, c).value);
      }
      out << '\n';
    }
  }
  // After the maps, each loop is printed as its product text, a colon, then the term numbers it
  // covers.
  for (const engine::MapLoop& loop : map.loops) {
    out << CoverTextOf(function, engine::Cover{{loop.product}}) << ':';
    for (int term : loop.terms) out << ' ' << term;
    out << '\n';
  }
}

MapExporter mapExporter = nullptr;

}  // namespace

void SetMapExporter(MapExporter exporter) { mapExporter = exporter; }

// One product text per loop, in map.loops order, so texts and loops share an index.
diagram::MapDrawingOptions MapDrawingOptionsOf(const FunctionDocument& function,
                                               const engine::KarnaughMap& map) {
  diagram::MapDrawingOptions options;
  options.variableNames = VariableNamesByBit(function);
  for (const engine::MapLoop& loop : map.loops) {
    options.productTexts.push_back(CoverTextOf(function, engine::Cover{{loop.product}}));
  }
  return options;
}

// Minimizes from scratch on engine values rather than reusing the document's text; with `exact`,
// the ordinary cover seeds the exact search under RunUntil's deadline, with no Ctrl+C handling.
std::optional<engine::KarnaughMap> MapOf(const FunctionDocument& document, bool exact,
                                         double timeLimit) {
  const engine::Function function = FunctionOf(document);
  engine::Cover cover = engine::Minimize(function).cover;
  if (exact) {
    const std::unique_ptr<engine::RunProgress> run = RunUntil(timeLimit);
    cover = engine::MinimizeExactly(function, cover, run.get()).cover;
  }
  return engine::LayOutKarnaughMap(function, cover);
}

void PrintMap(const FunctionDocument& function, const engine::KarnaughMap& map, bool json,
              std::ostream& out) {
  if (!json) {
    PrintMapText(function, map, out);
    return;
  }
  // Each cell carries its map, row and column indices, and "variables" is map.width.
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  for (const engine::MapCell& cell : map.cells) {
    cells.push_back({{"term", cell.term},
                     {"map", cell.map},
                     {"row", cell.row},
                     {"column", cell.column},
                     {"value", engine::CellValueText(cell.value)}});
  }
  nlohmann::ordered_json loops = nlohmann::ordered_json::array();
  for (const engine::MapLoop& loop : map.loops) {
    loops.push_back(
        {{"product", CoverTextOf(function, engine::Cover{{loop.product}})}, {"terms", loop.terms}});
  }
  const nlohmann::ordered_json object = {
      {"variables", map.width}, {"cells", std::move(cells)}, {"loops", std::move(loops)}};
  out << JsonText(object) << '\n';
}

void AddMapCommand(CLI::App& app) {
  // shared_ptrs captured by the callback let CLI11 fill the options after this function returns.
  auto options = std::make_shared<MinimizeOptions>();
  auto literal = std::make_shared<LiteralOptions>();
  auto exact = std::make_shared<ExactOptions>();
  CLI::App* command = app.add_subcommand(
      "map",
      "Print the Karnaugh map of a function of 1 to 6 variables (given by its terms, as a sum "
      "of products or by a PLA file) with its minimized cover's loops");
  AddCanonicalOptions(*command, *options);
  CLI::Option* text = command->add_option("--literal", literal->text,
                                          "the function as a sum of products, e.g. \"x3~x1 + x0\"");
  for (const char* canonical : {"--ones", "--zeros", "--dc"}) {
    text->excludes(command->get_option(canonical));
  }
  auto pla = std::make_shared<PlaOptions>();
  CLI::Option* plaOption = AddPlaOptions(*command, *pla);
  // --literal excludes the canonical lists and --pla excludes them and --literal, so at most one
  // input form is accepted.
  for (const char* other : {"--ones", "--zeros", "--dc", "--literal"})
    plaOption->excludes(command->get_option(other));
  // `json` is false here because the map's own --json below is bound to the same exact->json
  // field.
  AddExactOptions(*command, *exact, false);
  command->add_flag("--json", exact->json,
                    "print {\"variables\", \"cells\": [{\"term\", \"map\", \"row\", \"column\", "
                    "\"value\"}...], \"loops\": [{\"product\", \"terms\"}...]}; maps, rows and "
                    "columns numbered from 0 at the top left");
  auto exportPath = std::make_shared<std::string>();
  command->add_option("--export", *exportPath,
                      "write the drawn map to this picture file (.png, .svg, .pdf, .jpg, .bmp, "
                      ".wmf) instead of printing it");
  command->callback([options, literal, exact, pla, exportPath, command] {
    // The minimized text is not printed: the map shows the cover.
    std::ostringstream minimized;
    FunctionDocument function;
    if (command->count("--pla") > 0) {
      const std::optional<engine::Function> read = ReadPlaFunction(*pla, std::cerr);
      if (!read) throw CLI::RuntimeError(kRefused);
      // PLA input is put into the document in decimal representation.
      function.Representation = RepDecimal;
      PutPlaFunction(*read, function);
    } else {
      // Either run also fills `function` through its result pointer.
      const int status = command->count("--literal") > 0
                             ? RunLiteralMinimize(*literal, minimized, std::cerr, &function)
                             : RunMinimize(*options, minimized, std::cerr, &function);
      if (status != 0) throw CLI::RuntimeError(status);
    }
    const std::optional<engine::KarnaughMap> map = MapOf(function, exact->exact, exact->timeLimit);
    // An empty layout is the only refusal after input; the message names the 1 to 6 variable
    // range.
    if (!map) {
      std::cerr << "A Karnaugh map is drawn for functions of 1 to 6 variables.\n";
      throw CLI::RuntimeError(kRefused);
    }
    if (!exportPath->empty()) {
      // Export replaces printing; with no exporter installed the status is kRefused.
      const int written =
          mapExporter != nullptr
              ? mapExporter(*map, MapDrawingOptionsOf(function, *map), *exportPath, std::cerr)
              : kRefused;
      if (written != 0) throw CLI::RuntimeError(written);
      return;
    }
    // exact->json chooses JSON here even though it lives in ExactOptions.
    PrintMap(function, *map, exact->json, std::cout);
  });
}

}  // namespace velkarn::cli
