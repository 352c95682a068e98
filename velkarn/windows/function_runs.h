#pragma once

#include <string>

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "velkarn/document/function_document.h"

namespace velkarn {

class MainWindow;
class ProgressDialog;
struct ExactMinimum;

// The long runs on the function, shown in the progress dialog with their messages: the
// minimization and the expansion of a literal text into minterms.
class FunctionRuns {
 public:
  FunctionRuns(platform::Ui& ui, platform::Clock& clock, FunctionDocument& document,
               ProgressDialog& progressDialog, MainWindow& mainWindow);

  // Minimizes the function into its FunctionText: completes the Zeros, rebuilds the mask
  // lists, shows the run in the progress dialog, its messages, and sets the main
  // window's state. With `exactMinimum` the cover is then replaced by an exact minimum
  // one (a stop keeps the best found so far), which the main window keeps in ExactCover.
  void Minimize(bool exactMinimum = false);
  // Minimize as a canonical function.
  void MinimizeCanonical(bool exactMinimum = false);

  // Expands a normalized literal text into Ones, its distinct minterms in ascending
  // order over VariableNames (VariableNames[0] the most significant bit). Above 200
  // table rows the progress dialog shows the rows done. Returns 1 when the user stopped
  // it (FunctionText then gets back FunctionTextBackup), else 0.
  int ExpandLiteral(const std::string& text);

 private:
  platform::Ui& ui_;
  platform::Clock& clock_;
  FunctionDocument& document_;
  ProgressDialog& progressDialog_;
  MainWindow& mainWindow_;
};

// One line on an exact cover for the main window: proven or not, its size, and the
// size of the cover the ordinary minimization chose.
std::string DescribeExactCover(const ExactMinimum& cover);

// The progress window's line while the exact search runs: the fewest products of a
// cover found so far, and how many are needed at least.
std::string DescribeSearchSoFar(int products, int lowerBound);

}  // namespace velkarn
