#include "velkarn/cli/exact_output.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "velkarn/cli/json_text.h"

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
                  "\"lower_bound\", \"specified_products\"}; with --all {\"covers\", \"products\", "
                  "\"literals\", \"complete\", \"proven\"}")
        ->needs(exact);
  }
}

std::unique_ptr<RunProgress> RunUntil(double timeLimit) {
  return std::make_unique<DeadlineProgress>(timeLimit);
}

ExactMinimum FindExactMinimum(FunctionDocument& function, double timeLimit) {
  DeadlineProgress progress(timeLimit);
  return MinimizeExactly(function, progress);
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
