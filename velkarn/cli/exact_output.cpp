#include "velkarn/cli/exact_output.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>

#include "velkarn/cli/json_text.h"
#include "velkarn/engine/minimization.h"

namespace velkarn::cli {

namespace {

// The command line waits for the proof, or until its time limit.
class DeadlineProgress : public RunProgress {
 public:
  explicit DeadlineProgress(double seconds)
      : limited_(seconds > 0),
        deadline_(std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(seconds))) {}
  void Resume() override {}
  void Begin(RunStage, int) override {}
  bool Step(RunStage) override { return true; }
  bool KeepGoing() override { return !limited_ || std::chrono::steady_clock::now() < deadline_; }
  bool StopRequested() override { return false; }
  void Stopped(RunStage) override {}
  void StageDone(RunStage) override {}

 private:
  bool limited_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

void AddExactOptions(CLI::App& command, ExactOptions& options, bool json) {
  CLI::Option* exact = command.add_flag(
      "--exact", options.exact,
      "minimize to a cover with the fewest products, and among those the fewest literals; "
      "its terms are printed fewest literals first, then the term over the higher variables, "
      "then the one with more positive literals");
  command
      .add_option("--time-limit", options.timeLimit,
                  "with --exact: stop the search after this many seconds and take the best "
                  "cover found, not proven")
      ->check(CLI::PositiveNumber)
      ->needs(exact);
  if (json) {
    command
        .add_flag("--json", options.json,
                  "with --exact: print {\"text\", \"products\", \"literals\", \"proven\", "
                  "\"lower_bound\", \"specified_products\"}")
        ->needs(exact);
  }
}

ExactMinimum FindExactMinimum(FunctionDocument& function, double timeLimit) {
  DeadlineProgress progress(timeLimit);
  return MinimizeExactly(function, progress);
}

ExactMinimum FindExactCover(const engine::Function& function, engine::Cover& cover,
                            double timeLimit) {
  ExactMinimum figures = CountCover(WriteSumOfProducts(cover));
  if (cover.products.size() <= 1) {  // a constant or one product: nothing to search
    figures.proven = true;
    figures.lowerBound = figures.specifiedProducts = figures.products;
    return figures;
  }
  DeadlineProgress progress(timeLimit);
  const engine::ExactResult result = engine::MinimizeExactly(function, cover, &progress);
  cover = result.cover;
  figures = CountCover(WriteSumOfProducts(cover));
  figures.proven = result.proven;
  figures.lowerBound = result.lowerBound;
  figures.specifiedProducts = result.ordinaryProducts;
  return figures;
}

void PrintExactMinimum(const ExactMinimum& cover, bool json, std::ostream& out) {
  if (!json) {
    out << cover.text << '\n';
    return;
  }
  const nlohmann::ordered_json object = {{"text", cover.text},
                                         {"products", cover.products},
                                         {"literals", cover.literals},
                                         {"proven", cover.proven},
                                         {"lower_bound", cover.lowerBound},
                                         {"specified_products", cover.specifiedProducts}};
  out << JsonText(object) << '\n';
}

}  // namespace velkarn::cli
