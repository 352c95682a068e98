#pragma once

#include <string>

#include "velkarn/windows/forms.h"

namespace velkarn {

struct ExactMinimum;

// Minimizes the function of forms.document into its FunctionText: completes the Zeros,
// rebuilds the mask lists, shows the run in the progress dialog, its messages, and
// sets the main-window state. With the input dialog's "Exact minimum" the cover is then
// replaced by an exact minimum one (a stop keeps the best found so far), which the main
// window keeps in ExactCover. Callers read FunctionText.
void Minimize(Forms& forms);
// Minimize as a canonical function.
void MinimizeLB(Forms& forms);

// One line on an exact cover for the main window: proven or not, its size, and the
// size of the cover the ordinary minimization chose.
std::string DescribeExactCover(const ExactMinimum& cover);

}  // namespace velkarn
