#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rovelin/core/coverage_lists.h"
#include "rovelin/core/method_run.h"
#include "rovelin/core/minimal_choices.h"
#include "rovelin/core/smallest_cover.h"

namespace rovelin {

// What the end of a run adds to its solution: every set of the implicants found as
// small as the solution, and the smallest function over all prime implicants when it
// is smaller than the solution's.
struct SolutionSummary {
  MinimalChoices choices;
  std::optional<SmallestCover> smaller;
};

// `implicants` in their numbers' order, `solution` the chosen numbers.
SolutionSummary SummarizeSolution(const Problem& problem, const CoverageLists& coverage,
                                  const std::vector<FoundImplicant>& implicants,
                                  const std::vector<int>& solution);

// The summary as the commentary's lines: the minimal sets (or that the solution is the
// only one), then the smaller function with its reason. Each text passes through `shown`
// when given (the window's language); without it the texts stand as they are.
std::vector<std::string> SummaryLines(const Problem& problem, const SolutionSummary& summary,
                                      std::string (*shown)(const char*) = nullptr);

// "F = " and the terms of a cover over all prime implicants.
std::string SmallestFunctionText(const Problem& problem, const SmallestCover& cover);

}  // namespace rovelin
