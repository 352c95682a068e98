/*
 * Closes a run by gathering, for the chosen set of implicants, the other sets of found implicants
 * as small as it and any cover over all prime implicants that beats it. It then turns that summary
 * into commentary lines. SummarizeSolution does the computing, while SummaryLines and
 * SmallestFunctionText only format its result.
 */
#include "rovelin/core/solution_summary.h"

#include "rovelin/core/solution_text.h"
#include "rovelin/core/term.h"
#include "rovelin/core/texts.h"

namespace rovelin {

SolutionSummary SummarizeSolution(const Problem& problem, const CoverageLists& coverage,
                                  const std::vector<FoundImplicant>& implicants,
                                  const std::vector<int>& solution) {
  SolutionSummary summary;
  const int size = static_cast<int>(solution.size());
  summary.choices = EveryMinimalChoice(coverage, static_cast<int>(implicants.size()), size);
  int literals = 0;
  for (int k : solution)
    literals += __builtin_popcountll(problem.subsets.Mask(implicants[k - 1].subset));
  summary.smaller = FindSmallerCover(problem, size, literals);
  return summary;
}

std::vector<std::string> SummaryLines(const Problem& problem, const SolutionSummary& summary,
                                      std::string (*shown)(const char*)) {
  // Only the fixed texts are translated; the implicant numbers and the function's terms pass
  // unchanged.
  auto say = [shown](const char* text) { return shown ? shown(text) : std::string(text); };
  std::vector<std::string> lines;
  // Sets {1 2} and {1 3} give the prefix, then "1 2; 1 3", then "."; with no sets at all, the
  // prefix is followed by "." alone.
  if (summary.choices.sets.size() == 1 && !summary.choices.more)
    lines.push_back(say(texts::OnlyMinimalSet));
  else
    lines.push_back(say(texts::EveryMinimalSet) + ChoicesText(summary.choices.sets) +
                    (summary.choices.more ? say(texts::MoreMinimalSets) : "") + ".");
  if (summary.smaller) {
    lines.push_back(say(texts::SmallerFunctionIs));
    lines.push_back(SmallestFunctionText(problem, *summary.smaller));
    lines.push_back(say(texts::WhyMethodMissedIt));
  }
  return lines;
}

std::string SmallestFunctionText(const Problem& problem, const SmallestCover& cover) {
  std::vector<std::string> terms;
  for (const PrimeTerm& term : cover.terms)
    terms.push_back(TermText(problem, term.onesRow, problem.subsets.IndexOfMask(term.columns)));
  return FunctionText(terms);
}

}  // namespace rovelin
