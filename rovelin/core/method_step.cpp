/*
 * Turns a MethodStep into one line of text. StepText picks a wording for each step kind and fills
 * it from that kind's fields, ignoring the rest. Two local helpers spell implicant number lists
 * and ones-row masks, and a ColumnSubsets built for the given column count spells the subset.
 */
#include "rovelin/core/method_step.h"

#include "rovelin/core/column_subsets.h"

namespace rovelin {

namespace {

// Joins the numbers with single spaces, so {1, 3} gives "1 3". An empty list gives "none", so a
// line never ends in a bare label.
std::string Numbers(const std::vector<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string text;
  for (int k : numbers) text += (text.empty() ? "" : " ") + std::to_string(k);
  return text;
}

// Lists the set bits from low to high as row numbers, so a mask of 0b101 gives "0 2". Only rows 0
// to 63 can appear.
std::string Rows(std::uint64_t rows) {
  if (rows == 0) return "none";
  std::string text;
  for (int w = 0; w < 64; ++w)
    if ((rows >> w) & 1U) text += (text.empty() ? "" : " ") + std::to_string(w);
  return text;
}

}  // namespace

// `columns` must be the column count the subset indices were made for, since the subset is spelled
// through a ColumnSubsets of that size.
std::string StepText(const MethodStep& step, int columns) {
  const ColumnSubsets subsets(columns);
  // The ones row and subset part shared by the TermChecked, ImplicantFound and ImplicantRecorded
  // lines.
  auto term = [&] {
    return "row " + std::to_string(step.onesRow) + " subset " + subsets.Text(step.subset);
  };
  switch (step.kind) {
    case StepKind::TermChecked:
      return "check " + term() + " zeros row " + std::to_string(step.zerosRow) + ": " +
             (step.coversZerosRow ? "covers" : "misses");
    case StepKind::ImplicantFound:
      return "found " + term();
    case StepKind::ImplicantRecorded:
      return "record " + std::to_string(step.implicant) + ": " + term() + ", rows " +
             Rows(step.rows);
    case StepKind::SearchDone:
      return "search done";
    case StepKind::EssentialChosen:
      return "essential " + Numbers(step.numbers) + ", single rows " + Rows(step.rows);
    case StepKind::EssentialRowsMarked:
      return "essential rows " + Rows(step.rows) + ", set aside " + Numbers(step.setAside);
    case StepKind::SubsetTried:
      return "try " + Numbers(step.numbers) + ": " + (step.coversAll ? "covers" : "short");
    case StepKind::Finished: {
      const char* ending = step.ending == Ending::AllEssential       ? "all essential"
                           : step.ending == Ending::EssentialSuffice ? "essential suffice"
                                                                     : "subset found";
      return std::string("end: ") + ending + ", selected " + Numbers(step.numbers);
    }
  }
  // Reached only for a value outside the listed enumerators, since every case returns.
  return "?";
}

}  // namespace rovelin
