/*
 * Supports --exact: registers its options, bounds the exact cover search by a deadline and by
 * Ctrl+C, and prints the result as text or JSON. DeadlineProgress is the RunProgress whose
 * KeepGoing the search polls; InterruptEndsSearch installs a SIGINT handler that only sets the
 * flag KeepGoing reads, and puts the previous handler back when it goes out of scope.
 * FindExactMinimum works on a document and can show live figures on a terminal, while
 * FindExactCover works on engine values and skips the search for a cover of at most one product.
 */
#include "velkarn/cli/exact_output.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "velkarn/cli/json_text.h"
#include "velkarn/engine/minimization.h"

namespace velkarn::cli {

namespace {

// The longest --time-limit: some 11 days, far past any search one waits for.
constexpr double kMaxTimeLimit = 1e6;

// volatile sig_atomic_t is the type a signal handler may write; each new InterruptEndsSearch
// clears it.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) { g_interrupted = 1; }

// Ctrl+C during the search ends it as a time limit does, with the best cover found;
// the handler the program had comes back afterwards.
class InterruptEndsSearch {
 public:
  InterruptEndsSearch() {
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The zero-initialized action has no flags, and its empty mask blocks no extra signals while
    // the handler runs; the old handler is saved in previous_.
    sigaction(SIGINT, &action, &previous_);
  }
  // Restores the saved handler on every exit from the scope that owns this object.
  ~InterruptEndsSearch() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptEndsSearch(const InterruptEndsSearch&) = delete;
  InterruptEndsSearch& operator=(const InterruptEndsSearch&) = delete;

 private:
  struct sigaction previous_ {};
};

// The command line waits for the proof, until its time limit, or until Ctrl+C.
class DeadlineProgress : public engine::RunProgress {
 public:
  // Seconds of 0 or less mean no deadline: deadline_ is still computed but limited_ makes it
  // ignored. E.g. 2.5 gives now plus 2.5 s in steady_clock ticks.
  explicit DeadlineProgress(double seconds)
      : limited_(seconds > 0),
        deadline_(std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(seconds))) {}
  void Resume() override {}
  void Begin(engine::RunStage, int) override {}
  bool Step(engine::RunStage) override { return true; }
  // The hook through which this progress ends the search: false once Ctrl+C set the flag or, when
  // limited, the deadline has passed; the other hooks do nothing.
  bool KeepGoing() override {
    return g_interrupted == 0 && (!limited_ || std::chrono::steady_clock::now() < deadline_);
  }
  bool StopRequested() override { return false; }
  void Stopped(engine::RunStage) override {}
  void StageDone(engine::RunStage) override {}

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
                  "with --exact: stop the search after this many seconds (at most 1000000) and "
                  "take the best cover found, not proven; Ctrl+C does the same at any time")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            char* end = nullptr;
            // The whole text must be consumed and the value finite and within (0, kMaxTimeLimit];
            // e.g. "5s" stops at 's' and is rejected, and "inf" fails isfinite.
            const double seconds = std::strtod(text.c_str(), &end);
            if (!text.empty() && *end == '\0' && std::isfinite(seconds) && seconds > 0 &&
                seconds <= kMaxTimeLimit)
              return "";
            return "the seconds must be a number above 0 and at most 1000000, not " + text;
          },
          "SECONDS"))
      ->needs(exact);
  // Only commands that ask for it get this --json; map passes false and adds its own.
  if (json) {
    command
        .add_flag("--json", options.json,
                  "with --exact: print {\"text\", \"products\", \"literals\", \"proven\", "
                  "\"lower_bound\", \"specified_products\"}; with --all {\"covers\", \"products\", "
                  "\"literals\", \"complete\", \"proven\"}")
        ->needs(exact);
  }
}

// Gives a deadline only; no SIGINT handler is installed here.
std::unique_ptr<engine::RunProgress> RunUntil(double timeLimit) {
  return std::make_unique<DeadlineProgress>(timeLimit);
}

ExactMinimum FindExactMinimum(FunctionDocument& function, double timeLimit) {
  DeadlineProgress progress(timeLimit);
  // Both are locals, so the handler is installed just for this search and restored on each return
  // path.
  InterruptEndsSearch interrupt;
  // When standard error is not a terminal, no figures are shown, which keeps redirected output
  // free of control sequences.
  if (!isatty(STDERR_FILENO)) return MinimizeExactly(function, progress);
  // On a terminal the figures are rewritten in place as they change, and cleared at the end.
  auto show = [](int products, int lowerBound) {
    // \r goes back to the line start and \x1b[K erases what is left of a longer earlier line.
    std::cerr << "\rexact search: best cover " << products << " products, at least " << lowerBound
              << " (Ctrl+C ends it with the best cover)\x1b[K" << std::flush;
  };
  ExactMinimum found = MinimizeExactly(function, progress, show);
  // Clears the status line so later output starts on an empty line.
  std::cerr << "\r\x1b[K" << std::flush;
  return found;
}

ExactMinimum FindExactCover(const engine::Function& function, engine::Cover& cover,
                            double timeLimit) {
  ExactMinimum figures = CountCover(WriteSumOfProducts(cover));
  // E.g. one product gives products, lower bound and specified products all 1, proven.
  if (cover.products.size() <= 1) {  // a constant or one product: nothing to search
    figures.proven = true;
    figures.lowerBound = figures.specifiedProducts = figures.products;
    return figures;
  }
  DeadlineProgress progress(timeLimit);
  const engine::ExactResult result = engine::MinimizeExactly(function, cover, &progress);
  // The search result replaces the caller's cover, and the figures are recounted from its written
  // text.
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
  // ordered_json keeps insertion order, so the keys appear as listed.
  const nlohmann::ordered_json object = {{"text", cover.text},
                                         {"products", cover.products},
                                         {"literals", cover.literals},
                                         {"proven", cover.proven},
                                         {"lower_bound", cover.lowerBound},
                                         {"specified_products", cover.specifiedProducts}};
  out << JsonText(object) << '\n';
}

}  // namespace velkarn::cli
