#include "velkarn/windows/function_runs.h"

#include <cstdint>

#include "velkarn/engine/exact_minimization.h"
#include "velkarn/engine/function_minimization.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/progress_display.h"

namespace velkarn {

FunctionRuns::FunctionRuns(platform::Ui& ui, platform::Clock& clock, FunctionDocument& document,
                           ProgressDialog& progressDialog, MainWindow& mainWindow)
    : ui_(ui),
      clock_(clock),
      document_(document),
      progressDialog_(progressDialog),
      mainWindow_(mainWindow) {}

namespace {

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

std::string DescribeExactCover(const ExactMinimum& cover) {
  std::string text;
  if (cover.proven) {
    text = "Exact minimum: " + Count(cover.products, "product", "products");
  } else if (cover.lowerBound < cover.products) {
    text = "Best cover found, minimum not proven: " + Count(cover.products, "product", "products") +
           " (at least " + std::to_string(cover.lowerBound) + " needed)";
  } else {
    // Stopped while it looked for fewer literals.
    text = "Fewest products, literals not proven minimal: " +
           Count(cover.products, "product", "products");
  }
  text += ", " + Count(cover.literals, "literal", "literals");
  text += "; the specified cover has " + Count(cover.specifiedProducts, "product", "products");
  return text;
}

std::string DescribeSearchSoFar(int products, int lowerBound) {
  return "Found: " + Count(products, "product", "products") +
         (lowerBound >= products ? " (the fewest)"
                                 : " (at least " + std::to_string(lowerBound) + ")");
}

void FunctionRuns::MinimizeCanonical(bool exactMinimum) {
  document_.Representation = RepDecimal;
  Minimize(exactMinimum);
}

void FunctionRuns::Minimize(bool exactMinimum) {
  FunctionDocument& function = document_;
  ProgressDialog& dialog = progressDialog_;
  dialog.SetLabels("Progress of minimization:", "Minimization time:");
  dialog.SetStopEnabled(true);
  if (function.Representation == RepNone) return;
  function.FunctionModified = 1;
  const std::int64_t start = clock_.Seconds();
  ProgressDisplay progress(&dialog, ui_, clock_);

  ShowNotices(ui_, CompleteZeros(function, progress));
  mainWindow_.ExactCover.reset();
  const MinimizationOutcome outcome = MinimizeCompleted(function, progress);
  if (outcome.end == MinimizationEnd::Minimized && exactMinimum) {
    dialog.SetLabels("Searching for the exact minimum:", "Minimization time:");
    progress.Resume();
    // The figures replace the time line, which has no time to show until the end.
    const ExactMinimum exact =
        MinimizeExactly(function, progress, [&dialog](int products, int lowerBound) {
          dialog.SetLabels("Searching for the exact minimum:",
                           DescribeSearchSoFar(products, lowerBound));
        });
    mainWindow_.ExactCover = exact;
    mainWindow_.ShowStatus(DescribeExactCover(exact));
  }
  if (outcome.end == MinimizationEnd::Minimized) mainWindow_.SetMainState(MainState::FunctionReady);
  ShowNotices(ui_, outcome.notices);
  if (outcome.end == MinimizationEnd::One) {
    mainWindow_.SetMainState(MainState::FunctionReady);
    mainWindow_.SetMainState(MainState::ConstantFunction);
  }
  if (outcome.end != MinimizationEnd::Minimized && outcome.end != MinimizationEnd::One) return;

  std::int64_t elapsed = clock_.Seconds() - start;
  if (elapsed < 0) elapsed += 24 * 60 * 60;  // the run went past midnight
  dialog.SetLabels("Progress of minimization: FINISHED!",
                   "Minimization time: " + std::to_string(elapsed) + "s");
  dialog.SetStopEnabled(false);
}

int FunctionRuns::ExpandLiteral(const std::string& text) {
  ProgressDisplay progress(&progressDialog_, ui_, clock_);
  Notices notices;
  const bool stopped =
      velkarn::ExpandLiteral(document_, text, MintermTable, ColumnScratch, progress, notices);
  ShowNotices(ui_, notices);
  return stopped ? 1 : 0;
}

}  // namespace velkarn
