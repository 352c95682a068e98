// rovelin-cli: the teaching program's search and reduction without a window.
//   solve FILE [--json]           the implicants, the chosen solution and the function
//   random N M1 M0 [--seed S]     a random data file on standard output

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "platform/console/standard_output.h"
#include "rovelin/cli/cli_output.h"
#include "rovelin/cli/cli_texts.h"
#include "rovelin/cli/command_line.h"
#include "rovelin/cli/random_command.h"
#include "rovelin/cli/solve_command.h"

int main(int argc, char** argv) {
  using namespace rovelin;
  CLI::App app{cli_texts::Description};
  cli::UsePolishHelp(app);
  app.require_subcommand(1);
  app.set_version_flag("--version", "rovelin-cli " VR_VERSION, cli_texts::VersionFlag);

  std::string path;
  bool json = false;
  CLI::App* solve = cli::AddCommand(app, "solve", cli_texts::SolveDescription);
  solve->add_option(cli_texts::FileType, path, cli_texts::FileArgument)->required()->type_name("");
  solve->add_flag("--json", json, cli_texts::JsonFlag);

  // Numbers are taken as typed, so that the program refuses them in its own words.
  std::string n, m1, m0;
  std::optional<std::string> seed;
  CLI::App* random = cli::AddCommand(app, "random", cli_texts::RandomDescription);
  random->add_option("N", n, cli_texts::ColumnsArgument)
      ->required()
      ->type_name(cli_texts::NumberType);
  random->add_option("M1", m1, cli_texts::OnesRowsArgument)
      ->required()
      ->type_name(cli_texts::NumberType);
  random->add_option("M0", m0, cli_texts::ZerosRowsArgument)
      ->required()
      ->type_name(cli_texts::NumberType);
  random->add_option("--seed", seed, cli_texts::SeedOption)->type_name(cli_texts::NumberType);

  int status = cli::kUnexpected;
  if (const std::optional<int> parsed = cli::ParseCommandLine(app, argc, argv)) {
    status = *parsed;
  } else {
    try {
      status = *solve ? cli::Solve(path, json) : cli::Random(n, m1, m0, seed);
    } catch (const std::exception& e) {
      status = cli::Report(e.what(), json, cli::kUnexpected);
    }
  }
  return platform::console::FinishStandardOutput(status, cli_texts::OutputLost, cli::PolishReason);
}
