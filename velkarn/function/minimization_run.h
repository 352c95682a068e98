#pragma once

#include <string>

#include "velkarn/shell/forms.h"

namespace velkarn {

// Minimizes the function of forms.FunctionDef into its Edit2: completes the Zeros,
// rebuilds the mask lists, and drives the progress dialog and the main-window
// state. Callers read Edit2.
void Minimize(Forms& forms);
// Minimize as a canonical function.
void MinimizeLB(Forms& forms);

// Completes ListBox2 with the terms below 2^n that are neither Ones nor Don't
// cares, and rebuilds ListBoxONEf and ListBoxDCf.
void GenerateZeros(Forms& forms);

// The term text of a literal function: the name of each variable, "~" before the
// complemented ones; VariableNames[0] is the most significant bit of the width.
std::string TermTextByName(Forms& forms, int posMask, int negMask);

}  // namespace velkarn
