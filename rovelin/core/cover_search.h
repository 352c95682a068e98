#pragma once

#include <cstdint>
#include <vector>

namespace rovelin {

// The first covering selection in the order of ColumnSubsets, found without walking
// the selections one by one.
//
// Candidate j (column j of the selections) covers the targets in covers[j], a mask
// over at most 64 targets. A selection covers when the union of its candidates holds
// every target in `target`. The same question is asked by the implicant search (the
// columns of a term, each excluding the zeros rows that differ from the ones row in
// that column) and by the reduction (the candidate implicants, each covering ones rows).
//
// The smallest size comes from a branch and bound on the target with the fewest
// candidates; the first selection of that size, in lexicographic order, from a depth
// first walk in that order. Both prune with a lower bound: the count of pending
// targets whose candidate sets are pairwise disjoint, each needing a pick of its own.
class CoverSearch {
 public:
  CoverSearch(std::vector<std::uint64_t> covers, std::uint64_t target);

  // The smallest number of candidates that covers, -1 when none does.
  int SmallestSize();
  // The index of the first covering selection at or after `start`, -1 when none.
  std::int64_t First(std::int64_t start = 0);

 private:
  int LowerBound(std::uint64_t left, std::uint64_t allowed) const;
  void BranchAndBound(std::uint64_t left, std::uint64_t allowed, int depth);
  bool FirstOfSize(int depth, int from, std::uint64_t left, bool bounded);

  std::vector<std::uint64_t> covers_;
  std::uint64_t target_;
  int p_;
  std::vector<int> targets_;                 // targets, those with fewest candidates first
  std::vector<std::uint64_t> candidates_;    // per target, the candidates that cover it
  std::vector<std::uint64_t> fromPosition_;  // candidates j >= c
  int best_ = 0;
  int minimum_ = -2;  // not yet computed
  int k_ = 0;
  std::vector<int> startPositions_;
  std::vector<int> chosen_;
};

// Shorthand: the first covering selection at or after `start`, -1 when none.
std::int64_t FirstCover(const std::vector<std::uint64_t>& covers, std::uint64_t target,
                        std::int64_t start = 0);

}  // namespace rovelin
