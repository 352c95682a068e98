/*
 * Builds the command-line interface shared by velkarn-cli and velkarn-render with CLI11.
 * RunCommand writes the help text, registers the minimize, map, realize, compare and open
 * commands, then parses the arguments so the chosen command runs. RunCli passes that status
 * through FinishStandardOutput, so output that could not be written gives its own exit status.
 * WantsExport scans the raw arguments for --export without any parsing.
 */
#include "velkarn/cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/console/command_line.h"
#include "platform/console/standard_output.h"
#include "velkarn/cli/compare_command.h"
#include "velkarn/cli/map_command.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/cli/open_command.h"
#include "velkarn/cli/realize_command.h"

namespace velkarn::cli {

namespace {

int RunCommand(int argc, char** argv, std::string_view program) {
  // The help's opening line depends on the given name: velkarn-cli describes itself, while any
  // other name presents itself as running the velkarn-cli commands and drawing pictures.
  const std::string about =
      program == "velkarn-cli"
          ? "velkarn-cli: the function minimization and circuit realization of Velkarn, without "
            "windows.\n"
          : std::string(program) +
                ": the commands of velkarn-cli, drawing the pictures that --export asks for.\n";
  CLI::App app{
      about +
          "Commands:\n"
          "  minimize  minimize a function given by its Ones, Zeros and Don't cares (--ones, "
          "--zeros,\n"
          "            --dc), as a sum of products (--literal) or by a PLA file (--pla); prints "
          "the\n"
          "            minimized text, writes it as a PLA file (--write-pla)\n"
          "  map       print the Karnaugh map of a function of 1 to 6 variables with its cover's "
          "loops\n"
          "  realize   realize a function in a design structure (mux, mux-gates, dmux, tree, "
          "mux-dmux);\n"
          "            prints the circuit (--json), saves a file (--save), exports its diagram "
          "(--export),\n"
          "            writes it as Verilog or BLIF (--netlist)\n"
          "  verify    simulate the realized circuit over every input combination against the "
          "function\n"
          "  simulate  simulate the realized circuit for one input combination (--inputs); prints "
          "F and\n"
          "            every element's output, exports the diagram coloured by the values\n"
          "  compare   realize a function in every structure and size and compare the circuits' "
          "cost\n"
          "  open      open a function (.vkf) or project (.vkp) file; print, export or realize it",
      std::string(program)};
  // Zero or one subcommand: running with no command at all is allowed and prints the help below.
  app.require_subcommand(0, 1);
  // velkarn-render answers with its own name.
  app.set_version_flag("--version",
                       std::filesystem::path(argv[0]).filename().string() + " " VR_VERSION);
  AddMinimizeCommand(app);
  AddMapCommand(app);
  AddRealizeCommands(app);
  AddCompareCommand(app);
  AddOpenCommand(app);
  // When parsing yields a status, it is returned at once and the fallback help below is skipped.
  if (const std::optional<int> status = platform::console::ParseCommandLine(app, argc, argv))
    return *status;
  // Without a subcommand nothing has run, so the help is printed and 0 returned.
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
  }
  return 0;
}

}  // namespace

int RunCli(int argc, char** argv, std::string_view program) {
  // The command's status passes through FinishStandardOutput, so standard output that could not be
  // written gives kOutputLost instead.
  return platform::console::FinishStandardOutput(RunCommand(argc, argv, program),
                                                 "Cannot write the output");
}

bool WantsExport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // rfind at position 0 only tests the start, so "--export=map.svg" matches as well as
    // "--export"; every argument is tested, whatever option comes before it.
    if (arg == "--export" || arg.rfind("--export=", 0) == 0) return true;
  }
  return false;
}

}  // namespace velkarn::cli
