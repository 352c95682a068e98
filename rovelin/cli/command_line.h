#pragma once

#include <optional>

namespace CLI {
class App;
}

namespace rovelin::cli {

// Gives the help of `app` and its commands Polish labels and the exit statuses as its
// footer. Called before any command or option is added, so that they inherit it.
void UsePolishHelp(CLI::App& app);

// Adds a command with its help in Polish like the program's.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description);

// Parses the command line as platform::console::ParseCommandLine does, except that a
// command line that cannot be run is reported in Polish (Report, as JSON when --json is
// among the arguments) with kWrongCommandLine. Nothing when the command is to run.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace rovelin::cli
