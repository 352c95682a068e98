#pragma once

#include "velkarn/windows/forms.h"

namespace velkarn {

// Minimizes the function of forms.document into its FunctionText: completes the Zeros,
// rebuilds the mask lists, shows the run in the progress dialog, its messages, and
// sets the main-window state. Callers read FunctionText.
void Minimize(Forms& forms);
// Minimize as a canonical function.
void MinimizeLB(Forms& forms);

}  // namespace velkarn
