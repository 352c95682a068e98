#include "velkarn/cli/literal_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "velkarn/cli/entry_windows.h"
#include "velkarn/windows/literal_entry.h"

namespace velkarn::cli {

namespace {

constexpr int kRefused = 2;

}  // namespace

int RunLiteralMinimize(const LiteralOptions& options, std::ostream& out, std::ostream& err,
                       FunctionDocument* result) {
  EntryWindows windows(err);
  InputDialog& form3 = windows.form3;
  FunctionDocument& function = form3.Document;

  form3.PrepareInputDialog(RepLiteral);
  function.FunctionTextBackup = function.FunctionText;
  function.FunctionText = options.text;
  function.CheckBoxEnableMin = !options.noMinimize;
  AcceptLiteralEntry(windows.forms);
  // Only an accepted text makes the function a literal one.
  if (function.Representation != RepLiteral) return kRefused;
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
    if (CLI::Option* option = minimize.get_option_no_throw(canonical)) literal->excludes(option);
  }
}

}  // namespace velkarn::cli
