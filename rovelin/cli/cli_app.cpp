/*
 * Builds rovelin-cli's command line with CLI11 and runs the chosen command. The command line has a
 * solve command, taking a file and --json, and a random command, taking three numbers and an
 * optional seed. Parsing fills the bound variables, so every command runs only after the parse.
 * Any resulting status passes through FinishStandardOutput, including one produced by an
 * exception.
 */
#include "rovelin/cli/cli_app.h"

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

namespace rovelin::cli {

int RunCli(int argc, char** argv) {
  CLI::App app{cli_texts::Description};
  // Comes before AddCommand, so both commands inherit the Polish labels and the options group.
  UsePolishHelp(app);
  // Exactly one command is accepted; none, or two, is a parse error that ends with
  // kWrongCommandLine.
  app.require_subcommand(1);
  app.set_version_flag("--version", "rovelin-cli " VR_VERSION, cli_texts::VersionFlag);

  std::string path;
  bool json = false;
  CLI::App* solve = AddCommand(app, "solve", cli_texts::SolveDescription);
  solve->add_option(cli_texts::FileType, path, cli_texts::FileArgument)->required()->type_name("");
  solve->add_flag("--json", json, cli_texts::JsonFlag);

  // Numbers are taken as typed, so that the program refuses them in its own words.
  std::string n, m1, m0;
  // Optional, so that no seed (the clock then chooses one) stays distinct from every typed value.
  std::optional<std::string> seed;
  CLI::App* random = AddCommand(app, "random", cli_texts::RandomDescription);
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

  int status = kUnexpected;
  // A status here means the run stops after parsing (help, version or a refused command line);
  // nothing means a command is to run.
  if (const std::optional<int> parsed = ParseCommandLine(app, argc, argv)) {
    status = *parsed;
  } else {
    try {
      // With exactly one command required, a solve that was not parsed means random was.
      status = *solve ? Solve(path, json) : Random(n, m1, m0, seed);
    } catch (const std::exception& e) {
      // An exception from either command becomes kUnexpected; json is only ever set by solve, so
      // random reports it as plain text.
      status = Report(e.what(), json, kUnexpected);
    }
  }
  return platform::console::FinishStandardOutput(status, cli_texts::OutputLost, PolishReason);
}

}  // namespace rovelin::cli
