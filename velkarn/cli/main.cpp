#include <CLI/CLI.hpp>
#include <iostream>

#include "velkarn/cli/minimize_command.h"
#include "velkarn/cli/realize_command.h"

int main(int argc, char** argv) {
  CLI::App app{
      "velkarn-cli: the function minimization and circuit realization of Velkarn, without windows.\n"
      "Commands:\n"
      "  minimize  minimize a function given by its Ones, Zeros and Don't cares (--ones, --zeros,\n"
      "            --dc) or as a sum of products (--literal); prints the minimized text\n"
      "  realize   realize a function in a design structure (mux, mux-gates, dmux, tree, mux-dmux);\n"
      "            prints the circuit as JSON, exports its diagram (BMP, JPEG, EMF) or saves a file\n"
      "  verify    simulate the realized circuit over every input combination against the function\n"
      "  open      open a function (.vkf) or project (.vkp) file; print, export or realize it",
      "velkarn-cli"};
  app.require_subcommand(0, 1);
  velkarn::cli::AddMinimizeCommand(app);
  velkarn::cli::AddRealizeCommands(app);
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
  }
  return 0;
}
