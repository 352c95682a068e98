#pragma once

#include <string>

#include "velkarn/windows/forms.h"

namespace velkarn {

// Minimizes the function of forms.document into its FunctionText: completes the Zeros,
// rebuilds the mask lists, and drives the progress dialog and the main-window
// state. Callers read FunctionText.
void Minimize(Forms& forms);
// Minimize as a canonical function.
void MinimizeLB(Forms& forms);

// Completes Zeros with the terms below 2^n that are neither Ones nor Don't
// cares, and rebuilds OnesNegMasks and DontCaresNegMasks.
void GenerateZeros(Forms& forms);

// The term text of a literal function: the name of each variable, "~" before the
// complemented ones; VariableNames[0] is the most significant bit of the width.
std::string TermTextByName(Forms& forms, int posMask, int negMask);

}  // namespace velkarn
