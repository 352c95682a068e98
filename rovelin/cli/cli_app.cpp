#include "rovelin/cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/console/command_line.h"
#include "platform/console/standard_output.h"
#include "platform/ports/clock.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/method_run.h"
#include "rovelin/core/solution_text.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "rovelin/core/texts.h"

namespace rovelin::cli {

namespace {

std::string ConsoleLines(std::string text) {
  for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;) text.replace(i, 2, "\n");
  return text;
}

int Solve(const std::string& path, bool json) {
  const TextRead read = ReadTextFile(path);
  auto parsed =
      read.text ? ParseDataFile(*read.text) : std::variant<DataFile, std::string>(read.refusal);
  if (const auto* reason = std::get_if<std::string>(&parsed)) {
    std::string line = *reason;  // one line on the console
    for (std::size_t i; (i = line.find("\r\n")) != std::string::npos;) line.replace(i, 2, " ");
    std::cerr << line << '\n';
    return 2;
  }
  Problem problem = ProblemFromFile(std::get<DataFile>(parsed));
  if (FindRepeatedRow(problem) != 0) {
    std::cerr << ConsoleLines(texts::RepeatedRow) << '\n';
    return 2;
  }
  MethodRun run(problem);
  run.RunToEnd();

  const std::vector<int>& solution = run.Selected();
  auto isSelected = [&](int k) {
    return std::find(solution.begin(), solution.end(), k) != solution.end();
  };
  std::vector<std::string> terms;
  std::vector<std::string> selectedTerms;
  for (std::size_t i = 0; i < run.Implicants().size(); ++i) {
    const FoundImplicant& implicant = run.Implicants()[i];
    terms.push_back(TermText(problem, implicant.onesRow, implicant.subset));
    if (isSelected(static_cast<int>(i) + 1)) selectedTerms.push_back(terms.back());
  }
  if (!json) {
    for (std::size_t i = 0; i < terms.size(); ++i)
      std::cout << EntryCaption(static_cast<int>(i) + 1, terms[i]) << '\n';
    std::cout << NumbersText(solution) << '\n';
    std::cout << FunctionText(selectedTerms) << '\n';
    return 0;
  }
  nlohmann::ordered_json result;
  result["n"] = problem.columnCount;
  result["implicants"] = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const FoundImplicant& implicant = run.Implicants()[i];
    const int number = static_cast<int>(i) + 1;
    nlohmann::ordered_json entry;
    entry["number"] = number;
    entry["row"] = implicant.onesRow;
    entry["selection"] = problem.subsets.Text(implicant.subset);
    entry["text"] = terms[i];
    entry["status"] = implicant.status;
    entry["selected"] = isSelected(number);
    result["implicants"].push_back(entry);
  }
  result["solution"] = solution;
  result["minimal"] = solution.size();
  result["function"] = FunctionText(selectedTerms);
  std::cout << result.dump(2) << '\n';
  return 0;
}

int Random(int n, int m1, int m0, std::optional<std::uint32_t> seed) {
  if (n < 2 || n > 20 || m1 < 1 || m1 > 50 || m0 < 1 || m0 > 50) {
    std::cerr << texts::CliDimensionsOutOfRange << '\n';
    return 2;
  }
  DataFile file;
  file.columns = n;
  file.onesRows = m1;
  file.zerosRows = m0;
  Problem problem = ProblemFromFile(file);
  platform::SystemClock clock;
  FillRandomRows(problem, seed ? *seed : static_cast<std::uint32_t>(clock.Milliseconds()));
  std::cout << DataFileText(problem);
  return 0;
}

}  // namespace

int RunCli(int argc, char** argv) {
  CLI::App app{
      "rovelin-cli: prime implicants by the ones-and-zeros table method, without a window"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "rovelin-cli " VR_VERSION);

  std::string path;
  bool json = false;
  CLI::App* solve = app.add_subcommand(
      "solve",
      "Read a data file, find the prime implicants and reduce them to a minimal cover; print the "
      "implicant list, the selected numbers and the function (exit status 2 when a row repeats)");
  solve->add_option("FILE", path, "data file (n-, 1-, 0- header lines, then 1: and 0: row values)")
      ->required();
  solve->add_flag("--json", json, "print one JSON object instead of text");

  int n = 0, m1 = 0, m0 = 0;
  std::optional<std::uint32_t> seed;
  CLI::App* random = app.add_subcommand(
      "random", "Write a random data file to standard output (rows shrink so that all can differ)");
  random->add_option("N", n, "number of input elements, 2 to 20")->required();
  random->add_option("M1", m1, "number of ones rows, 1 to 50")->required();
  random->add_option("M0", m0, "number of zeros rows, 1 to 50")->required();
  random->add_option("--seed", seed, "seed of the random generator (same seed, same file)");

  if (const std::optional<int> parsed = platform::console::ParseCommandLine(app, argc, argv))
    return platform::console::FinishStandardOutput(*parsed, texts::CliOutputLost);
  int status = 1;
  try {
    status = *solve ? Solve(path, json) : Random(n, m1, m0, seed);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return platform::console::FinishStandardOutput(status, texts::CliOutputLost);
}

}  // namespace rovelin::cli
