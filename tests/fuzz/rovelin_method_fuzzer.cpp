// A table of ones and zeros rows, run through rovelin's method to its end as
// "rovelin-cli solve" runs it, against a plain reference: for each ones row not yet
// covered, the first column selection (fewest columns, then leftmost columns first)
// whose term covers no zeros row; then the essential implicants and the first subset of
// the other candidates, smallest first, that completes the cover. The first byte gives
// the columns (2 to 8), the next two the ones and zeros rows (1 to 12), then two bytes
// per row value.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "rovelin/core/column_subsets.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/method_run.h"
#include "rovelin/core/tables.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using Row = std::vector<std::int32_t>;
using Columns = std::vector<int>;

struct ReferenceImplicant {
  int onesRow;
  Columns columns;
};

bool Agree(const Row& a, const Row& b, const Columns& columns) {
  return std::all_of(columns.begin(), columns.end(), [&](int c) { return a[c] == b[c]; });
}

// Calls `visit` with every selection of k of n columns in lexicographic order until it
// returns true; true when one did.
bool ForEachSelection(int n, int k, const std::function<bool(const Columns&)>& visit) {
  Columns columns(k);
  for (int i = 0; i < k; ++i) columns[i] = i;
  while (true) {
    if (visit(columns)) return true;
    int i = k - 1;
    while (i >= 0 && columns[i] == n - k + i) --i;
    if (i < 0) return false;
    ++columns[i];
    for (int j = i + 1; j < k; ++j) columns[j] = columns[j - 1] + 1;
  }
}

std::vector<ReferenceImplicant> SearchImplicants(const rovelin::Problem& problem) {
  const int n = problem.columnCount;
  std::vector<bool> covered(problem.onesRows.size(), false);
  std::vector<ReferenceImplicant> found;
  for (std::size_t i = 0; i < problem.onesRows.size(); ++i) {
    if (covered[i]) continue;
    for (int k = 1; k <= n; ++k) {
      const bool took = ForEachSelection(n, k, [&](const Columns& columns) {
        for (const Row& zeros : problem.zerosRows) {
          if (Agree(problem.onesRows[i], zeros, columns)) return false;
        }
        found.push_back({static_cast<int>(i), columns});
        for (std::size_t w = 0; w < problem.onesRows.size(); ++w) {
          if (Agree(problem.onesRows[i], problem.onesRows[w], columns)) covered[w] = true;
        }
        return true;
      });
      if (took) break;
    }
  }
  return found;
}

// The numbers (1-based) of the solution, increasing.
std::vector<int> Reduce(const std::vector<std::vector<bool>>& covers) {
  const std::size_t count = covers.size(), rows = count == 0 ? 0 : covers[0].size();
  std::vector<int> essential;
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t w = 0; w < rows; ++w) {
      int coveringRow = 0;
      for (std::size_t j = 0; j < count; ++j) coveringRow += covers[j][w] ? 1 : 0;
      if (covers[k][w] && coveringRow == 1) {
        essential.push_back(static_cast<int>(k));
        break;
      }
    }
  }
  auto coveredBy = [&](const std::vector<int>& chosen) {
    std::vector<bool> covered(rows, false);
    for (int k : chosen)
      for (std::size_t w = 0; w < rows; ++w) covered[w] = covered[w] || covers[k][w];
    return covered;
  };
  const std::vector<bool> byEssential = coveredBy(essential);
  std::vector<int> candidates;
  for (std::size_t k = 0; k < count; ++k) {
    if (std::find(essential.begin(), essential.end(), static_cast<int>(k)) != essential.end())
      continue;
    bool coversUncovered = false;
    for (std::size_t w = 0; w < rows; ++w) coversUncovered |= covers[k][w] && !byEssential[w];
    if (coversUncovered) candidates.push_back(static_cast<int>(k));
  }
  std::vector<int> solution = essential;
  const int p = static_cast<int>(candidates.size());
  for (int size = 1;
       size <= p && !std::all_of(byEssential.begin(), byEssential.end(), [](bool b) { return b; });
       ++size) {
    const bool done = ForEachSelection(p, size, [&](const Columns& positions) {
      std::vector<int> chosen = essential;
      for (int j : positions) chosen.push_back(candidates[j]);
      const std::vector<bool> covered = coveredBy(chosen);
      if (!std::all_of(covered.begin(), covered.end(), [](bool b) { return b; })) return false;
      solution = chosen;
      return true;
    });
    if (done) break;
  }
  for (int& k : solution) ++k;
  std::sort(solution.begin(), solution.end());
  return solution;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  rovelin::DataFile file;
  file.columns = 2 + data[0] % 7;
  file.onesRows = 1 + data[1] % 12;
  file.zerosRows = 1 + data[2] % 12;
  for (std::size_t at = 3; at + 1 < size; at += 2) {
    file.rowValues.push_back((data[at] | data[at + 1] << 8) & ((1 << file.columns) - 1));
  }
  const rovelin::Problem problem = rovelin::ProblemFromFile(file);
  std::vector<Row> all = problem.onesRows;
  all.insert(all.end(), problem.zerosRows.begin(), problem.zerosRows.end());
  std::sort(all.begin(), all.end());
  const bool repeated = std::adjacent_find(all.begin(), all.end()) != all.end();
  fuzzing::Require(repeated == (rovelin::FindRepeatedRow(problem) != 0),
                   "a repeated row is found exactly when one repeats");
  if (repeated) return 0;

  rovelin::MethodRun run(problem);
  run.RunToEnd();
  fuzzing::Require(run.Done(), "a run to the end is done");
  const std::vector<ReferenceImplicant> expected = SearchImplicants(problem);
  const std::vector<rovelin::FoundImplicant>& found = run.Implicants();
  fuzzing::Require(found.size() == expected.size(), "the search finds the reference's implicants");
  const rovelin::ColumnSubsets subsets(problem.columnCount);
  std::vector<std::vector<bool>> covers;
  for (std::size_t k = 0; k < found.size(); ++k) {
    fuzzing::Require(found[k].onesRow == expected[k].onesRow &&
                         subsets.Positions(found[k].subset) == expected[k].columns,
                     "each implicant is the reference's: its row and its first columns");
    covers.emplace_back();
    for (const Row& ones : problem.onesRows) {
      covers.back().push_back(
          Agree(problem.onesRows[expected[k].onesRow], ones, expected[k].columns));
    }
  }
  fuzzing::Require(run.Selected() == Reduce(covers),
                   "the reduction selects the reference's solution");
  return 0;
}
