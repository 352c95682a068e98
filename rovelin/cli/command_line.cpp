/*
 * Fits CLI11 to the program's language. It sets the Polish help labels, adds commands whose help
 * flag sits in the shared options group, and phrases refused command lines in the program's own
 * words. ParseCommandLine hands the platform parser a handler that builds the refusal from the raw
 * arguments and the error's type, appends where the help is, and reports it with
 * kWrongCommandLine. UsePolishHelp must be called before AddCommand.
 */
#include "rovelin/cli/command_line.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "platform/console/command_line.h"
#include "rovelin/cli/cli_output.h"
#include "rovelin/cli/cli_texts.h"

namespace rovelin::cli {

namespace {

// What is wrong with a command line that CLI11 refused, in the program's words.
std::string Refusal(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
  // The first argument that is no option names the command.
  std::string command;
  // The scan stops at the first argument not beginning with '-'; an empty argument also counts as
  // the command.
  for (int i = 1; i < argc && command.empty(); ++i)
    if (argv[i][0] != '-') command = argv[i];
  // For example "rovelin-cli --json" alone names no command.
  if (command.empty()) return cli_texts::NoCommand;
  if (command != "solve" && command != "random")
    return cli_texts::UnknownCommandPrefix + command + cli_texts::UnknownCommandSuffix;
  // remaining(true) also collects the leftovers of subcommands; only the first one is named, and
  // with none the checks go on.
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const std::vector<std::string> extras = app.remaining(true);
    if (!extras.empty())
      return cli_texts::UnexpectedPrefix + extras.front() + cli_texts::UnexpectedSuffix;
  }
  // For a known command a missing required value means its positional arguments are missing.
  if (dynamic_cast<const CLI::RequiredError*>(&error))
    return command == "solve" ? cli_texts::SolveNeedsFile : cli_texts::RandomNeedsNumbers;
  // Only a trailing "--" option counts as lacking a value: "random 3 2 2 --seed" gives "Opcja
  // --seed wymaga wartości.". argc - 1 is at least 1 here, because a command was found.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    const std::string_view last = argv[argc - 1];
    if (last.rfind("--", 0) == 0)
      return cli_texts::OptionNeedsValuePrefix + std::string(last) +
             cli_texts::OptionNeedsValueSuffix;
  }
  // Any other error gets the general message.
  return cli_texts::WrongCommandLine;
}

}  // namespace

void UsePolishHelp(CLI::App& app) {
  // The formatter maps CLI11's English words onto Polish ones.
  const std::shared_ptr<CLI::FormatterBase> formatter = app.get_formatter();
  formatter->label("Usage", cli_texts::Usage);
  formatter->label("OPTIONS", cli_texts::OptionsBadge);
  formatter->label("SUBCOMMAND", cli_texts::CommandBadge);
  formatter->label("SUBCOMMANDS", cli_texts::CommandBadge);
  formatter->label("Positionals", cli_texts::Positionals);
  formatter->label("REQUIRED", cli_texts::Required);
  formatter->label("TEXT", cli_texts::TextType);
  // Unsigned and signed value types are both shown as a number.
  formatter->label("UINT", cli_texts::NumberType);
  formatter->label("INT", cli_texts::NumberType);
  // These defaults apply to options added afterwards, which is why the order of calls matters.
  app.option_defaults()->group(cli_texts::Options);
  app.set_help_flag("-h,--help", cli_texts::HelpFlag);
  app.footer(cli_texts::ExitStatuses);
}

CLI::App* AddCommand(CLI::App& app, const char* name, const char* description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->group(cli_texts::Commands);
  // A command takes its help flag from the program before the defaults above reach it.
  command->get_help_ptr()->group(cli_texts::Options);
  return command;
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  return platform::console::ParseCommandLine(app, argc, argv, [&](const CLI::ParseError& error) {
    bool json = false;
    // The raw arguments are scanned because parsing failed and the bound flag may be unset; --json
    // counts in any position.
    for (int i = 1; i < argc; ++i) json = json || std::string_view(argv[i]) == "--json";
    return Report(Refusal(app, error, argc, argv) + cli_texts::SeeHelp, json, kWrongCommandLine);
  });
}

}  // namespace rovelin::cli
