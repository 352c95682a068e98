#pragma once

#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/cube.h"
#include "velkarn/engine/function.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn {

// Completes Zeros with the terms below 2^n that are neither Ones nor Don't cares
// (more than 200 of them show their progress). A stop leaves the Zeros partly generated. Returns
// the notices of the stage: "Process stopped!" or "Not enought memory!".
engine::Notices CompleteZeros(FunctionDocument& function, engine::RunProgress& progress);

// How a minimization ended. FunctionText after it: unchanged when there was nothing to
// minimize or it failed; back as it was for a literal text that was stopped; else the
// cover ("0", "1", or the products largest implicants first).
using engine::MinimizationEnd;

struct MinimizationOutcome {
  MinimizationEnd end = MinimizationEnd::NothingToMinimize;
  engine::Notices notices;  // in the order they are to be shown
};

// The function the document's lists stand for, over VariableWidth's variables.
engine::Function FunctionOf(const FunctionDocument& document);
// The products of a cover written as the document writes its function: by the
// variables' own names for a literal function.
std::string CoverTextOf(const FunctionDocument& document, const engine::Cover& cover);

// Minimizes the function whose Zeros are complete (CompleteZeros) into its
// FunctionText. More than 100 cubes to merge show their progress.
MinimizationOutcome MinimizeCompleted(FunctionDocument& function, engine::RunProgress& progress);

// The term text of a literal function: the name of each variable, "~" before the
// complemented ones; VariableNames[0] is the most significant bit of the width. A
// name it cannot read adds "array overflow" to `notices` and is left out.
std::string TermTextByName(const FunctionDocument& function, int posMask, int negMask,
                           engine::Notices& notices);
// A product of the function in its own variables: TermTextByIndex for a function
// entered canonically, TermTextByName for a literal one.
std::string FunctionProductText(const FunctionDocument& function, const engine::Cube& product,
                                engine::Notices& notices);

// Expands a normalized literal text into Ones, its distinct minterms in ascending order
// over VariableNames (VariableNames[0] the most significant bit), the text read
// leniently (ReadSumLeniently). More than 200 table rows show their progress. True when the user
// stopped it: FunctionText then gets back FunctionTextBackup and `notices` says "Process stopped!".
bool ExpandLiteral(FunctionDocument& function, const std::string& text,
                   engine::RunProgress& progress, engine::Notices& notices);

}  // namespace velkarn
