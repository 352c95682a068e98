/*
 * Solves the covering step exactly. BuildTable turns the problem into a CoverTable: its rows are
 * the Ones, and its columns are the primes that contain at least one One. ReduceCover fixes some
 * columns in advance into taken. SplitIntoBlocks breaks what remains into blocks, and SearchCover
 * searches each block with the shared stop question and stopped flag. The chosen prime indices
 * from all stages are sorted into printing order, then expanded into terms and a literal count.
 */
#include "velkarn/engine/exact_cover.h"

#include <algorithm>
#include <stdexcept>

#include "velkarn/engine/cover_reduction.h"
#include "velkarn/engine/cover_search.h"
#include "velkarn/engine/cover_table.h"

namespace velkarn::engine {

namespace {

// Rows are the Ones in the order given; columns the primes that contain a One.
CoverTable BuildTable(const CoverProblem& problem) {
  // rowOf maps every combination to its One's row, or -1. FindExactCover checks beforehand that
  // every One is in range for this index.
  std::vector<int> rowOf(std::size_t{1} << problem.variableCount, -1);
  for (std::size_t r = 0; r < problem.ones.size(); ++r)
    rowOf[problem.ones[r]] = static_cast<int>(r);
  const int full = (1 << problem.variableCount) - 1;
  std::vector<int> useful;
  for (std::size_t p = 0; p < problem.primes.size(); ++p) {
    const Cube& prime = problem.primes[p];
    // Every combination inside the cube: the fixed values plus a subset of the free variables.
    const int free = full & ~prime.Care();
    int subset = 0;
    do {
      if (rowOf[prime.PosMask | subset] >= 0) {
        useful.push_back(static_cast<int>(p));
        break;
      }
      // This enumerates the subsets of free in increasing order and wraps back to 0 after the full
      // set. Example with free = 0b101: 0, 1, 4, 5, then 0 ends the loop.
      subset = (subset - free) & free;
    } while (subset != 0);
  }
  CoverTable table;
  // rowBits holds one bitset per column, words 64-bit words long. A column's set bits are the rows
  // it covers.
  table.Resize(static_cast<int>(problem.ones.size()), static_cast<int>(useful.size()));
  for (int c = 0; c < table.columns; ++c) {
    const Cube& prime = problem.primes[useful[c]];
    table.origin[c] = useful[c];
    // The cost weights a column by kProductCost plus its literal count.
    table.cost[c] = CoverTable::kProductCost + prime.Literals();
    const int free = full & ~prime.Care();
    int subset = 0;
    do {
      if (const int r = rowOf[prime.PosMask | subset]; r >= 0) {
        // Row r is bit r & 63 of word r >> 6 in column c's bitset.
        table.rowBits[c * table.words + (r >> 6)] |= std::uint64_t{1} << (r & 63);
      }
      subset = (subset - free) & free;
    } while (subset != 0);
  }
  // Rows list their columns in ascending order.
  for (int c = 0; c < table.columns; ++c) {
    for (int r = 0; r < table.rows; ++r) {
      // The columns are visited in ascending order, which is what makes each columnsOf[r]
      // ascending.
      if (TestBit(table.RowsOf(c), r)) table.columnsOf[r].push_back(c);
    }
  }
  for (int r = 0; r < table.rows; ++r) {
    // A One with no column cannot be covered, so the problem is rejected before any search.
    if (table.columnsOf[r].empty()) throw std::invalid_argument("a One lies in no prime");
  }
  return table;
}

}  // namespace

bool PrintsBefore(const Cube& a, const Cube& b) {
  if (a.Literals() != b.Literals()) return a.Literals() < b.Literals();
  // When literal counts are equal, the larger care mask prints first, and then the larger PosMask.
  if (a.Care() != b.Care()) return a.Care() > b.Care();
  return a.PosMask > b.PosMask;
}

std::function<bool()> StopQuestion(RunProgress* progress) {
  // A null progress gives an empty std::function rather than a lambda that always answers no.
  if (progress == nullptr) return {};
  return [progress] { return !progress->KeepGoing(); };
}

ExactCover FindExactCover(const CoverProblem& problem, RunProgress* progress,
                          const CoverReport& report) {
  const std::function<bool()> stop = StopQuestion(progress);
  for (int one : problem.ones) {
    // Checked before BuildTable, because rowOf is indexed by the Ones directly.
    if (one < 0 || one >= (1 << problem.variableCount)) {
      throw std::invalid_argument("a One outside the variables");
    }
  }
  const CoverTable table = BuildTable(problem);
  CoverState state = FullState(table);
  std::vector<int> taken;
  // The columns ReduceCover puts in taken start both the chosen list and the lower bound.
  ReduceCover(table, state, taken);
  ExactCover result;
  for (int c : taken) result.chosen.push_back(table.origin[c]);
  result.proven = true;
  result.lowerBound = static_cast<int>(taken.size());
  bool stopped = false;
  // The largest block last: the small ones end at once, and the report follows
  // the one that takes the time.
  std::vector<CoverTable> blocks = SplitIntoBlocks(table, state);
  // stable_sort keeps the split order among blocks with equal row counts.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const CoverTable& a, const CoverTable& b) { return a.rows < b.rows; });
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const CoverTable& block = blocks[b];
    SearchReport reportBlock;
    // Only the last block reports. Its figures are offset by what is already chosen: for example,
    // 3 products chosen with bound 3, and a block reporting 2 columns with bound 1, gives
    // report(5, 4).
    if (report && b + 1 == blocks.size()) {
      const int products = static_cast<int>(result.chosen.size()), bound = result.lowerBound;
      reportBlock = [&report, products, bound](int columns, int lowerBound) {
        report(products + columns, bound + lowerBound);
      };
    }
    // stopped is passed by reference to every block's search.
    const BlockCover cover = SearchCover(block, stop, stopped, reportBlock);
    for (int c : cover.columns) result.chosen.push_back(block.origin[c]);
    // The whole cover is proven only when every block's cover is.
    result.proven = result.proven && cover.proven;
    result.lowerBound += cover.columnLowerBound;
  }
  // The chosen indices are sorted into printing order only after all blocks are added, so terms
  // and literals follow that order.
  std::sort(result.chosen.begin(), result.chosen.end(),
            [&](int a, int b) { return PrintsBefore(problem.primes[a], problem.primes[b]); });
  for (int p : result.chosen) {
    result.terms.push_back(problem.primes[p]);
    result.literals += problem.primes[p].Literals();
  }
  result.products = static_cast<int>(result.chosen.size());
  return result;
}

}  // namespace velkarn::engine
