/*
 * Handles minimize's --literal input: the text is checked and normalized as the literal entry
 * does, then, when minimizing is on and it is a sum of several products, expanded and minimized.
 * The resulting text is printed, and copied out when a result pointer is given.
 */
#include "velkarn/cli/literal_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::cli {

int RunLiteralMinimize(const LiteralOptions& options, std::ostream& out, std::ostream& err,
                       FunctionDocument* result) {
  FunctionDocument function;
  // The default text becomes the backup before the typed text replaces it.
  function.FunctionTextBackup = function.FunctionText;
  function.FunctionText = options.text;
  engine::Notices notices;
  const int checked = CheckLiteralFunction(function, notices);
  PrintNotices(err, notices);
  // Notices are printed even for accepted text; only -1 refuses.
  if (checked == -1) return kRefused;
  AdoptLiteralText(function);
  // One product is minimal as it stands.
  if (!options.noMinimize && function.FunctionText.find('+') != std::string::npos) {
    engine::UnwatchedRun progress;
    engine::Notices expansion;
    // `stopped` from the expansion decides whether minimizing follows; when stopped, the text is
    // printed as it stands.
    const bool stopped = ExpandLiteral(function, function.FunctionText, progress, expansion);
    PrintNotices(err, expansion);
    if (!stopped) MinimizeEntered(function, err);
  }
  out << function.FunctionText << '\n';
  if (result != nullptr) *result = function;
  return 0;
}

void AddLiteralOptions(CLI::App& minimize, LiteralOptions& options) {
  CLI::Option* literal = minimize.add_option(
      "--literal", options.text, "the function as a sum of products, e.g. \"x9~x7x3~x0 + x4~x7\"");
  minimize
      .add_flag("--no-minimize", options.noMinimize,
                "with --literal: only check and normalize the text")
      ->needs(literal);
  for (const char* canonical : {"--ones", "--zeros", "--dc"}) {
    // get_option_no_throw lets this run on a command lacking some of these options; only those
    // present are excluded.
    if (CLI::Option* option = minimize.get_option_no_throw(canonical)) literal->excludes(option);
  }
}

}  // namespace velkarn::cli
