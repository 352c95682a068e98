/*
 * Registers the minimize subcommand and enters a function given by its decimal term lists.
 * RunMinimize splits each comma list, adds every term through the canonical entry's checks and
 * then minimizes and prints the text. The command's callback chooses one of four paths: a PLA file
 * without --all, all minimal covers of a PLA file, the exact minimum or all minimal covers of
 * entered terms, or the ordinary minimized text. Any of these may be followed by writing a PLA
 * file. A nonzero status from a step is thrown as CLI::RuntimeError, which ends the callback.
 */
#include "velkarn/cli/minimize_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/cli/exact_output.h"
#include "velkarn/cli/literal_command.h"
#include "velkarn/cli/minimal_covers_output.h"
#include "velkarn/cli/pla_input.h"
#include "velkarn/document/canonical_entry.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/run_progress.h"
#include "velkarn/files/pla_file.h"

namespace velkarn::cli {

namespace {

// Splits the text at every comma and keeps the empty pieces, so the caller can refuse them. An
// empty string gives no terms at all, "1,,3" gives {"1", "", "3"}, and "1," gives {"1", ""}.
std::vector<std::string> SplitTerms(const std::string& list) {
  std::vector<std::string> terms;
  if (list.empty()) return terms;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    // On the last piece comma is npos, so comma - start is huge and substr takes the rest of the
    // string.
    terms.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return terms;
}

}  // namespace

void MinimizeEntered(FunctionDocument& function, std::ostream& err) {
  function.FunctionModified = true;
  engine::UnwatchedRun progress;
  // The zeros are completed before the minimization, and the messages of both steps go to err in
  // that order.
  PrintNotices(err, CompleteZeros(function, progress));
  PrintNotices(err, MinimizeCompleted(function, progress).notices);
}

int RunMinimize(const MinimizeOptions& options, std::ostream& out, std::ostream& err,
                FunctionDocument* result) {
  FunctionDocument function;
  TermLookup lookup = GroupLookup(function);
  // The group number also indexes optionNames, so the order of the two arrays must match: 0 for
  // Ones, 1 for Zeros and 2 for Don't cares.
  const std::pair<int, const std::string*> groups[] = {
      {0, &options.ones}, {1, &options.zeros}, {2, &options.dontCares}};
  const char* const optionNames[] = {"--ones", "--zeros", "--dc"};
  for (const auto& [group, list] : groups) {
    const std::vector<std::string> terms = SplitTerms(*list);
    // The terms before the first empty piece are added first, and only then is the empty piece
    // refused. With --ones 1,,3, term 1 is added and its notices are printed, the empty term is
    // reported, and 3 is never read.
    const auto empty = std::find(terms.begin(), terms.end(), std::string());
    for (auto term = terms.begin(); term != empty; ++term) {
      const TermAddition addition = AddTerm(function, lookup, group, *term);
      PrintNotices(err, addition.notices, std::string(optionNames[group]) + " " + *term);
      // The first term that is not Added stops the whole run with kRefused; any later terms and
      // groups are not entered.
      if (addition.result != TermAdded::Added) return kRefused;
    }
    if (empty != terms.end()) {
      err << "Empty term in " << optionNames[group] << ": \"" << *list << "\"\n";
      return kRefused;
    }
  }

  function.FunctionText.clear();
  // The term count is checked only once all three groups are in.
  if (const std::optional<engine::Notice> refusal = TermCountRefusal(function)) {
    PrintNotice(err, *refusal);
    return kRefused;
  }
  function.Representation = RepDecimal;
  MinimizeEntered(function, err);
  out << function.FunctionText << '\n';
  // The document is copied out only after a successful minimization, so on a refusal *result keeps
  // its old contents.
  if (result != nullptr) *result = function;
  return 0;
}

void AddCanonicalOptions(CLI::App& command, MinimizeOptions& options) {
  // An empty list (--dc= or a bare --dc) is the empty group.
  command.add_option("--ones", options.ones, "the Ones, e.g. 1,3,5")->expected(0, 1);
  command.add_option("--zeros", options.zeros, "the Zeros")->expected(0, 1);
  command.add_option("--dc", options.dontCares, "the Don't cares")->expected(0, 1);
}

namespace {

// --write-pla of a function entered by its terms: the cover minimized again on the
// entered values, as the printed one was.
int WriteEnteredPla(const FunctionDocument& entered, const ExactOptions& exact,
                    const std::string& path, bool overwrite, std::ostream& err) {
  const engine::Function function = FunctionOf(entered);
  // With --exact, the exact search gets the same time limit as the search for the printed cover.
  engine::Cover cover = engine::Minimize(function).cover;
  if (exact.exact) FindExactCover(function, cover, exact.timeLimit);
  return SavePla(path, overwrite, function, cover, err);
}

}  // namespace

void AddMinimizeCommand(CLI::App& app) {
  // The option structs are held by shared_ptr and captured by the callback, because CLI11 binds
  // each option to a variable that has to outlive this function and stay alive until parsing runs
  // the callback.
  auto options = std::make_shared<MinimizeOptions>();
  CLI::App* command = app.add_subcommand(
      "minimize",
      "Minimize a function given by its Ones, Zeros and Don't cares (decimal terms, "
      "comma-separated), as a sum of products or by a PLA file; prints the minimized text");
  AddCanonicalOptions(*command, *options);
  auto literal = std::make_shared<LiteralOptions>();
  AddLiteralOptions(*command, *literal);
  auto exact = std::make_shared<ExactOptions>();
  AddExactOptions(*command, *exact, true);
  // Both options must already be registered by the calls above, because get_option looks them up
  // by name.
  command->get_option("--exact")->excludes(command->get_option("--no-minimize"));
  auto pla = std::make_shared<PlaOptions>();
  CLI::Option* plaOption = AddPlaOptions(*command, *pla);
  // --pla excludes the term lists and --literal but not --exact, --all or --write-pla, which still
  // apply to the file's function.
  for (const char* other : {"--ones", "--zeros", "--dc", "--literal"})
    plaOption->excludes(command->get_option(other));
  auto writePla = std::make_shared<std::string>();
  auto overwrite = std::make_shared<bool>(false);
  CLI::Option* writeOption = command->add_option(
      "--write-pla", *writePla,
      "write the minimized function to this file as a Berkeley PLA (type f, or fd with "
      "the Don't cares)");
  // --write-pla excludes --literal: a literal run below gets no document to write from unless
  // --exact is given.
  writeOption->excludes(command->get_option("--literal"));
  command->add_flag("--overwrite", *overwrite, "--write-pla: replace an existing file")
      ->needs(writeOption);
  auto all = std::make_shared<CoverListOptions>();
  AddCoverListOptions(*command, *all);
  command->callback([options, literal, exact, pla, writePla, overwrite, all, command] {
    // A zero status returns normally. Any other status is thrown, which stops the rest of the
    // callback and carries the status out as the exit code.
    auto finish = [](int status) {
      if (status != 0) throw CLI::RuntimeError(status);
    };
    // A PLA file without --all is handled wholly by RunPlaMinimize, including the exact search and
    // --write-pla.
    if (command->count("--pla") > 0 && !all->all) {
      finish(RunPlaMinimize(*pla, *exact, *writePla, *overwrite, std::cout, std::cerr));
      return;
    }
    if (command->count("--pla") > 0) {
      // Every minimal cover of the file's function, as of a function entered by its terms.
      const std::optional<engine::Function> read = ReadPlaFunction(*pla, std::cerr);
      // finish throws on kRefused, so the *read below is reached only when the file was read.
      if (!read) finish(kRefused);
      FunctionDocument function;
      function.Representation = RepDecimal;
      // The file's function is put into a decimal document, so listing the covers and writing the
      // PLA file work as for entered terms.
      PutPlaFunction(*read, function);
      PrintMinimalCovers(function, FindMinimalCovers(function, all->limit, exact->timeLimit),
                         exact->json, std::cout, std::cerr);
      if (!writePla->empty())
        finish(WriteEnteredPla(function, *exact, *writePla, *overwrite, std::cerr));
      return;
    }
    const bool isLiteral = command->count("--literal") > 0;
    FunctionDocument function;
    if (!exact->exact) {
      // Without --exact, the literal run gets no result pointer and function stays empty.
      // --write-pla excludes --literal, so only RunMinimize's function can reach the write below.
      finish(isLiteral ? RunLiteralMinimize(*literal, std::cout, std::cerr)
                       : RunMinimize(*options, std::cout, std::cerr, &function));
    } else {
      // The ordinary cover is not printed: the exact one replaces it.
      std::ostringstream ordinary;
      // finish throws on a refusal, so the exact search below runs only on a function that was
      // entered and minimized.
      finish(isLiteral ? RunLiteralMinimize(*literal, ordinary, std::cerr, &function)
                       : RunMinimize(*options, ordinary, std::cerr, &function));
      if (all->all) {
        PrintMinimalCovers(function, FindMinimalCovers(function, all->limit, exact->timeLimit),
                           exact->json, std::cout, std::cerr);
      } else {
        PrintExactMinimum(FindExactMinimum(function, exact->timeLimit), exact->json, std::cout);
      }
    }
    // The PLA file is written after the text has been printed, so a failed write gives a nonzero
    // exit status with the cover already on stdout.
    if (!writePla->empty())
      finish(WriteEnteredPla(function, *exact, *writePla, *overwrite, std::cerr));
  });
}

}  // namespace velkarn::cli
