/*
 * Tests and writes the terms formed by a ones row and a column subset, through the subset's column
 * mask and positions.
 */
#include "rovelin/core/term.h"

#include "rovelin/core/tables.h"

namespace rovelin {

bool TermCovers(const Problem& problem, int r, std::int64_t s, const Table& table, int w) {
  const std::uint64_t columns = problem.subsets.Mask(s);
  // The XOR marks the columns where the rows differ. 1010 against 1000 with mask 1001 gives 0, so
  // the term covers that row.
  return ((RowMask(problem.onesRows, r) ^ RowMask(table, w)) & columns) == 0;
}

std::string TermText(const Problem& problem, int r, std::int64_t s) {
  const int n = problem.columnCount;
  std::string text;
  for (int c : problem.subsets.Positions(s)) {
    text += problem.onesRows[r][c] == 1 ? " X" : "~X";
    // Elements are numbered from the right: column 0 of four is X3.
    text += std::to_string(n - 1 - c);
  }
  return text;
}

}  // namespace rovelin
