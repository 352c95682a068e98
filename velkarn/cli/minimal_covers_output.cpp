/*
 * Adds the --all and --limit options to a command that already has --exact, finds every minimal
 * cover of an entered function within a time limit, and prints the covers. The search result is
 * printed either one cover per line or as one ordered JSON object holding its product texts and
 * figures. When the list was cut short by the limit or by the time limit, a note goes to the error
 * stream after the covers.
 */
#include "velkarn/cli/minimal_covers_output.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

#include "velkarn/cli/exact_output.h"
#include "velkarn/cli/json_text.h"
#include "velkarn/document/function_minimization.h"

namespace velkarn::cli {

void AddCoverListOptions(CLI::App& command, CoverListOptions& options) {
  // The --all flag needs --exact, so --exact must already be registered on the command before this
  // is called.
  CLI::Option* all =
      command
          .add_flag("--all", options.all,
                    "with --exact: print every cover with the fewest products and among those "
                    "the fewest literals, each cover's terms in the order of --exact, the "
                    "covers ordered by their terms compared one by one in that order")
          ->needs(command.get_option("--exact"));
  // The --limit option takes only a positive number and is accepted only together with --all.
  command.add_option("--limit", options.limit, "with --all: list at most this many covers")
      ->check(CLI::PositiveNumber)
      ->needs(all);
}

engine::MinimalCovers FindMinimalCovers(const FunctionDocument& function, int limit,
                                        double timeLimit) {
  // The run object is held by this scope for the whole search, and the engine gets only its raw
  // pointer.
  const std::unique_ptr<engine::RunProgress> run = RunUntil(timeLimit);
  return engine::FindAllMinimalCovers(FunctionOf(function), limit, run.get());
}

void PrintMinimalCovers(const FunctionDocument& function, const engine::MinimalCovers& all,
                        bool json, std::ostream& out, std::ostream& err) {
  if (json) {
    nlohmann::ordered_json covers = nlohmann::ordered_json::array();
    for (const engine::Cover& cover : all.covers) {
      nlohmann::ordered_json products = nlohmann::ordered_json::array();
      for (const engine::Cube& product : cover.products) {
        // Each product is wrapped in a one-product cover, so CoverTextOf writes it alone in the
        // function's variables and the JSON gets one string per product.
        products.push_back(CoverTextOf(function, engine::Cover{{product}}));
      }
      covers.push_back(std::move(products));
    }
    const nlohmann::ordered_json object = {{"covers", std::move(covers)},
                                           {"products", all.products},
                                           {"literals", all.literals},
                                           {"complete", all.complete},
                                           {"proven", all.proven}};
    out << JsonText(object) << '\n';
  } else {
    for (const engine::Cover& cover : all.covers) out << CoverTextOf(function, cover) << '\n';
  }
  // The limit is checked first, so a list that was cut by the limit is reported as such even when
  // it is also not complete. For example, with --limit 3 and five covers found, the message reads
  // "more than 3 … the first 3".
  if (all.moreThanLimit) {
    err << "There are more than " << all.covers.size() << " minimal covers; the first "
        << all.covers.size() << " found are listed.\n";
  } else if (!all.complete) {
    err << "The search stopped after " << all.covers.size()
        << " minimal covers; the list may be incomplete.\n";
  }
}

}  // namespace velkarn::cli
