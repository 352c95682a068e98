/*
 * Runs the long operations on the shared function document under the progress dialog and reports
 * them to the main window. Minimize first completes the Zeros, then runs the ordinary minimization
 * and, when asked, an exact search whose progress goes through ExactSearchDisplay, a wrapper that
 * forwards every call to the same ProgressDisplay. RunningOperation holds the dialog's running
 * flag for the scope of each run and puts the previous value back. The two Describe functions turn
 * the search's counts into the translated lines shown in the status bar and in the dialog.
 */
#include "velkarn/windows/function_runs.h"

#include <cstdint>

#include "platform/ports/translation.h"
#include "velkarn/document/exact_minimization.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/progress_display.h"

namespace velkarn {

using platform::Arg;
using platform::Translate;

FunctionRuns::FunctionRuns(platform::Ui& ui, platform::Clock& clock, FunctionDocument& document,
                           ProgressDialog& progressDialog, MainWindow& mainWindow)
    : ui_(ui),
      clock_(clock),
      document_(document),
      progressDialog_(progressDialog),
      mainWindow_(mainWindow) {}

namespace {

// "1 product", "3 products": the English source chooses its form, a translation its own.
std::string Products(int n) {
  // The count is passed to Translate as well as choosing the source text, so a translation can
  // choose its own plural form.
  return n == 1 ? Translate("velkarn::FunctionRuns", "%n product", nullptr, n)
                : Translate("velkarn::FunctionRuns", "%n products", nullptr, n);
}

std::string Literals(int n) {
  return n == 1 ? Translate("velkarn::FunctionRuns", "%n literal", nullptr, n)
                : Translate("velkarn::FunctionRuns", "%n literals", nullptr, n);
}

// Marks the progress dialog's operation as running for the life of a run, so that the
// dialog is modal and "Close window" cannot hide a run that goes on.
class RunningOperation {
 public:
  // outer_ keeps the flag as it was before, so a run started inside another run hands back true
  // rather than false when it ends.
  explicit RunningOperation(ProgressDialog& dialog)
      : dialog_(dialog), outer_(dialog.OperationRunning) {
    dialog_.SetOperationRunning(true);
  }
  ~RunningOperation() { dialog_.SetOperationRunning(outer_); }
  RunningOperation(const RunningOperation&) = delete;
  RunningOperation& operator=(const RunningOperation&) = delete;

 private:
  ProgressDialog& dialog_;
  bool outer_;
};

// The exact search has no measure of how far it has got: the bar runs as a busy
// indicator. A search that lasts shows the dialog even when the merging was too
// small to show it, so that it can be stopped.
class ExactSearchDisplay : public engine::RunProgress {
 public:
  ExactSearchDisplay(engine::RunProgress& inner, ProgressDialog& dialog, platform::Clock& clock)
      : inner_(inner), dialog_(dialog), clock_(clock), start_(clock.Milliseconds()) {
    // A bar whose maximum is 0 runs as the busy indicator.
    dialog_.SetBar(0, 0);
  }

  void Resume() override { inner_.Resume(); }
  void Begin(engine::RunStage stage, int steps) override { inner_.Begin(stage, steps); }
  bool Step(engine::RunStage stage) override { return inner_.Step(stage); }
  bool KeepGoing() override {
    // KeepGoing is what the search polls, so this is where the delay is checked. Started at 1000
    // ms, a poll at 1499 does nothing and one at 1500 shows the dialog; the bar is set again after
    // Show.
    if (!dialog_.Visible && clock_.Milliseconds() - start_ >= kShowAfterMs) {
      dialog_.Show();
      dialog_.SetBar(0, 0);
    }
    return inner_.KeepGoing();
  }
  bool StopRequested() override { return inner_.StopRequested(); }
  void Stopped(engine::RunStage stage) override { inner_.Stopped(stage); }
  void StageDone(engine::RunStage stage) override { inner_.StageDone(stage); }

 private:
  static constexpr int kShowAfterMs = 500;
  engine::RunProgress& inner_;
  ProgressDialog& dialog_;
  platform::Clock& clock_;
  std::int64_t start_;
};

}  // namespace

// Three cases. Proven gives "Exact minimum". Not proven with lowerBound below products, say 5 and
// 4, gives "Best cover found … 5 products (at least 4 needed)". Not proven with the bound reached
// means the product count is minimal and only the literals are unproven.
std::string DescribeExactCover(const ExactMinimum& cover) {
  std::string text;
  if (cover.proven) {
    text = Arg(Translate("velkarn::FunctionRuns", "Exact minimum: %1"), Products(cover.products));
  } else if (cover.lowerBound < cover.products) {
    text = Arg(Arg(Translate("velkarn::FunctionRuns",
                             "Best cover found, minimum not proven: %1 (at least %2 needed)"),
                   Products(cover.products)),
               cover.lowerBound);
  } else {
    // Stopped while it looked for fewer literals.
    text =
        Arg(Translate("velkarn::FunctionRuns", "Fewest products, literals not proven minimal: %1"),
            Products(cover.products));
  }
  return Arg(Arg(Arg(Translate("velkarn::FunctionRuns", "%1, %2; the usual cover has %3"), text),
                 Literals(cover.literals)),
             Products(cover.specifiedProducts));
}

std::string DescribeSearchSoFar(int products, int lowerBound) {
  // For products 3 and bound 3 this gives "Found: 3 products (the fewest)"; for 4 and 3 it gives
  // "Found: 4 products (at least 3)".
  return lowerBound >= products
             ? Arg(Translate("velkarn::FunctionRuns", "Found: %1 (the fewest)"), Products(products))
             : Arg(Arg(Translate("velkarn::FunctionRuns", "Found: %1 (at least %2)"),
                       Products(products)),
                   lowerBound);
}

void FunctionRuns::MinimizeCanonical(bool exactMinimum) {
  // Forcing RepDecimal here means the RepNone early return in Minimize never applies to a
  // canonical run.
  document_.Representation = RepDecimal;
  Minimize(exactMinimum);
}

void FunctionRuns::Minimize(bool exactMinimum) {
  FunctionDocument& function = document_;
  ProgressDialog& dialog = progressDialog_;
  dialog.SetLabels(Translate("velkarn::ProgressDialog", "Progress of minimization:"),
                   Translate("velkarn::ProgressDialog", "Minimization time:"));
  dialog.SetStopEnabled(true);
  // The labels and the Stop button are set before this check, so they change even when nothing
  // runs.
  if (function.Representation == RepNone) return;
  // Held to the end of the function, so every return below clears the running state again.
  const RunningOperation running(dialog);
  function.FunctionModified = true;
  const std::int64_t start = clock_.Seconds();
  ProgressDisplay progress(&dialog, ui_, clock_);

  ShowNotices(ui_, CompleteZeros(function, progress));
  // Cleared before the ordinary run, so an exact cover from an earlier run cannot outlive this one
  // when no exact search follows.
  mainWindow_.ExactCover.reset();
  const MinimizationOutcome outcome = MinimizeCompleted(function, progress);
  bool searchStopped = false;
  // The exact search starts only from a completed ordinary minimization.
  if (outcome.end == MinimizationEnd::Minimized && exactMinimum) {
    dialog.SetLabels(Translate("velkarn::ProgressDialog", "Searching for the exact minimum:"),
                     Translate("velkarn::ProgressDialog", "Minimization time:"));
    progress.Resume();
    // The maximum is read before ExactSearchDisplay sets the bar to (0, 0), so that the bar can be
    // restored to a real range afterwards.
    const int barMax = dialog.ProgressBar.Max;
    ExactSearchDisplay search(progress, dialog, clock_);
    // The figures replace the time line, which has no time to show until the end.
    const ExactMinimum exact =
        MinimizeExactly(function, search, [&dialog](int products, int lowerBound) {
          dialog.SetLabels(Translate("velkarn::ProgressDialog", "Searching for the exact minimum:"),
                           DescribeSearchSoFar(products, lowerBound));
        });
    // A stopped search leaves an empty bar; a finished one leaves a full one.
    searchStopped = progress.StopRequested();
    dialog.SetBar(searchStopped ? 0 : barMax, barMax);
    mainWindow_.ExactCover = exact;
    mainWindow_.ShowStatus(DescribeExactCover(exact));
  }
  if (outcome.end == MinimizationEnd::Minimized) mainWindow_.SetMainState(MainState::FunctionReady);
  ShowNotices(ui_, outcome.notices);
  // A constant result goes through FunctionReady first and then ConstantFunction.
  if (outcome.end == MinimizationEnd::One) {
    mainWindow_.SetMainState(MainState::FunctionReady);
    mainWindow_.SetMainState(MainState::ConstantFunction);
  }
  // Any other end returns here, leaving the earlier labels in place and Stop enabled.
  if (outcome.end != MinimizationEnd::Minimized && outcome.end != MinimizationEnd::One) return;

  std::int64_t elapsed = clock_.Seconds() - start;
  // Starting at 86390 s and ending at 10 s gives -86380, which becomes 20.
  if (elapsed < 0) elapsed += 24 * 60 * 60;  // the run went past midnight
  dialog.SetLabels(
      searchStopped ? Translate("velkarn::ProgressDialog", "Stopped: the best cover found is kept.")
                    : Translate("velkarn::ProgressDialog", "Progress of minimization: FINISHED!"),
      Arg(Translate("velkarn::ProgressDialog", "Minimization time: %1s"),
          static_cast<long long>(elapsed)));
  dialog.SetStopEnabled(false);
}

int FunctionRuns::ExpandLiteral(const std::string& text) {
  const RunningOperation running(progressDialog_);
  ProgressDisplay progress(&progressDialog_, ui_, clock_);
  engine::Notices notices;
  // Qualified so that the call goes to the namespace function of the same name and not to this
  // member.
  const bool stopped = velkarn::ExpandLiteral(document_, text, progress, notices);
  ShowNotices(ui_, notices);
  return stopped ? 1 : 0;
}

}  // namespace velkarn
