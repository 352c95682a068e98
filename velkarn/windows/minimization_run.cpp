/*
 * Runs one minimization of the document's function for the windows. It completes the zeros,
 * minimizes, and optionally searches for an exact minimum, all through one ProgressDisplay. That
 * display feeds the dialog and carries a stop request back to the engine. Results reach the main
 * window as its exact cover, a status line and a main state, and each stage's notices are shown as
 * they come. The dialog is relabelled as finished, with the elapsed seconds, only when the run
 * ended minimized or as the constant one.
 */
#include "velkarn/windows/minimization_run.h"

#include <cstdint>

#include "platform/ports/clock.h"
#include "velkarn/engine/exact_minimization.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/function_minimization.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/progress_display.h"

namespace velkarn {

namespace {

// Count(3, "product", "products") gives "3 products"; only a count of exactly 1 takes the
// singular, so 0 reads "0 products".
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
  // The literal count and the specified cover's size are appended whichever of the three cases was
  // chosen.
  text += ", " + Count(cover.literals, "literal", "literals");
  text += "; the specified cover has " + Count(cover.specifiedProducts, "product", "products");
  return text;
}

void MinimizeLB(Forms& forms) {
  // Setting a decimal representation first keeps Minimize past its RepNone check.
  forms.document->Representation = RepDecimal;
  Minimize(forms);
}

void Minimize(Forms& forms) {
  FunctionDocument& function = *forms.document;
  ProgressDialog* dialog = forms.progressDialog;
  if (dialog != nullptr) {
    dialog->SetLabels("Progress of minimization:", "Minimization time:");
    dialog->SetStopEnabled(true);
  }
  // The dialog labels and Stop button are set before this check, so a document without a
  // representation still relabels the dialog but is not minimized or marked modified.
  if (function.Representation == RepNone) return;
  // Marked modified before any stage runs, so the flag stays set even when a stage is stopped.
  function.FunctionModified = 1;
  platform::SystemClock systemClock;
  // The clock in forms is used when given; otherwise the local system clock, which lives until
  // Minimize returns, as long as progress and start use it.
  platform::Clock& clock = forms.clock != nullptr ? *forms.clock : systemClock;
  const std::int64_t start = clock.Seconds();
  ProgressDisplay progress(dialog, *forms.ui, clock);

  ShowNotices(*forms.ui, CompleteZeros(function, progress));
  // The old exact cover is dropped before minimizing, so any run that does not reach the exact
  // search leaves none.
  if (forms.mainWindow != nullptr) forms.mainWindow->ExactCover.reset();
  const MinimizationOutcome outcome = MinimizeCompleted(function, progress);
  if (outcome.end == MinimizationEnd::Minimized && forms.inputDialog != nullptr &&
      forms.inputDialog->ExactMinimum) {
    if (dialog != nullptr)
      dialog->SetLabels("Searching for the exact minimum:", "Minimization time:");
    // Resume sets the dialog's KeepRunning back to true, so the exact search starts even if a stop
    // was asked for once the ordinary minimization had ended.
    progress.Resume();
    const ExactMinimum exact = MinimizeExactly(function, progress);
    if (forms.mainWindow != nullptr) {
      forms.mainWindow->ExactCover = exact;
      forms.mainWindow->ShowStatus(DescribeExactCover(exact));
    }
  }
  auto setMainState = [&forms](MainState state) {
    if (forms.mainWindow != nullptr) forms.mainWindow->SetMainState(state);
  };
  if (outcome.end == MinimizationEnd::Minimized) setMainState(MainState::FunctionReady);
  ShowNotices(*forms.ui, outcome.notices);
  // A constant-one outcome sets FunctionReady and then ConstantFunction, in that order.
  if (outcome.end == MinimizationEnd::One) {
    setMainState(MainState::FunctionReady);
    setMainState(MainState::ConstantFunction);
  }
  // Any other ending leaves the dialog's labels and Stop button as the stages left them.
  if (outcome.end != MinimizationEnd::Minimized && outcome.end != MinimizationEnd::One) return;

  std::int64_t elapsed = clock.Seconds() - start;
  // A negative difference gains one day of seconds: a start at 86390 and an end at 10 give -86380
  // + 86400 = 20 s.
  if (elapsed < 0) elapsed += 24 * 60 * 60;  // the run went past midnight
  if (dialog != nullptr) {
    dialog->SetLabels("Progress of minimization: FINISHED!",
                      "Minimization time: " + std::to_string(elapsed) + "s");
    dialog->SetStopEnabled(false);
  }
}

}  // namespace velkarn
