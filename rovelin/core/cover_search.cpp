/*
 * Finds the smallest number of candidates whose cover masks together hold a target mask, and the
 * first covering selection in ColumnSubsets order from a given index. The constructor turns the
 * per-candidate masks into per-target candidate masks and sorts the targets by how few candidates
 * they have; LowerBound, BranchAndBound and FirstOfSize all walk the targets in that order.
 * SmallestSize caches its answer in minimum_, and First needs that size before its depth-first
 * walk, which keeps its state in k_, startPositions_ and chosen_.
 */
#include "rovelin/core/cover_search.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "rovelin/core/column_subsets.h"

namespace rovelin {

namespace {

// Larger than any real count (at most 62 candidates), so a depth plus this value fails every
// comparison with best_.
constexpr int kImpossible = 1 << 20;

std::uint64_t Bit(int j) { return std::uint64_t{1} << j; }

// Bits set, inline: without a popcount instruction std::popcount is a library call.
int BitCount(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace

CoverSearch::CoverSearch(std::vector<std::uint64_t> covers, std::uint64_t target)
    : covers_(std::move(covers)), target_(target), p_(static_cast<int>(covers_.size())) {
  // More candidates than this would not fit the selection masks of ColumnSubsets, whose indices
  // First returns.
  if (p_ > ColumnSubsets::kMaxColumns) throw std::out_of_range("too many candidates");
  candidates_.assign(64, 0);
  for (int j = 0; j < p_; ++j)
    for (int t = 0; t < 64; ++t)
      if ((covers_[j] >> t) & 1U) candidates_[t] |= Bit(j);
  for (int t = 0; t < 64; ++t)
    if ((target_ >> t) & 1U) targets_.push_back(t);
  // Stable, so targets with equally many candidates keep increasing bit order.
  std::stable_sort(targets_.begin(), targets_.end(), [&](int a, int b) {
    return BitCount(candidates_[a]) < BitCount(candidates_[b]);
  });
  fromPosition_.assign(p_ + 1, 0);
  // fromPosition_[c] holds bits c to p-1, and fromPosition_[p] is 0; for p = 3 the values are 111,
  // 110, 100, 0.
  for (int c = p_ - 1; c >= 0; --c) fromPosition_[c] = fromPosition_[c + 1] | Bit(c);
}

int CoverSearch::LowerBound(std::uint64_t left, std::uint64_t allowed) const {
  std::uint64_t used = 0;
  int count = 0;
  // A pending target counts only when none of its allowed candidates was counted before. Example:
  // candidates {2}, then {0,1}, then {1,2} count 2, because the third set overlaps the first two.
  for (int t : targets_) {
    if (!((left >> t) & 1U)) continue;
    std::uint64_t possible = candidates_[t] & allowed;
    if (possible == 0) return kImpossible;
    if ((possible & used) == 0) {
      used |= possible;
      ++count;
    }
  }
  return count;
}

void CoverSearch::BranchAndBound(std::uint64_t left, std::uint64_t allowed, int depth) {
  if (left == 0) {
    best_ = std::min(best_, depth);
    return;
  }
  if (depth + LowerBound(left, allowed) >= best_) return;
  int chosen = -1;
  int fewest = kImpossible;
  for (int t : targets_) {
    if (!((left >> t) & 1U)) continue;
    int n = BitCount(candidates_[t] & allowed);
    if (n < fewest) {
      fewest = n;
      chosen = t;
    }
  }
  std::uint64_t branches = candidates_[chosen] & allowed;
  while (branches != 0) {
    int j = std::countr_zero(branches);
    branches &= branches - 1;
    BranchAndBound(left & ~covers_[j], allowed, depth + 1);
    // Every cover holding j has been seen; the other branches go without it.
    allowed &= ~Bit(j);
    // Any further branch also ends at depth + 1 or deeper, so none can beat best_.
    if (depth + 1 >= best_) return;
  }
}

int CoverSearch::SmallestSize() {
  if (minimum_ != -2) return minimum_;
  const std::uint64_t everyone = fromPosition_[0];
  if (LowerBound(target_, everyone) >= kImpossible) return minimum_ = -1;
  // A greedy cover gives the first bound to beat.
  std::uint64_t left = target_;
  int greedy = 0;
  while (left != 0) {
    // Ties go to the lowest j, because only a strictly larger count replaces the pick; the loop
    // ends because the check above proved that every target has a candidate.
    int bestCandidate = 0;
    int most = -1;
    for (int j = 0; j < p_; ++j) {
      int n = BitCount(covers_[j] & left);
      if (n > most) {
        most = n;
        bestCandidate = j;
      }
    }
    left &= ~covers_[bestCandidate];
    ++greedy;
  }
  best_ = greedy;
  BranchAndBound(target_, everyone, 0);
  return minimum_ = best_;
}

bool CoverSearch::FirstOfSize(int depth, int from, std::uint64_t left, bool bounded) {
  const int r = k_ - depth;
  if (r == 0) return left == 0;
  // While the picks so far equal the start's leading positions, c may not go below the start's
  // position at this depth, so no selection before start is tried.
  int c = bounded ? std::max(from, startPositions_[depth]) : from;
  for (; c <= p_ - r; ++c) {
    // Targets that no candidate from c on covers end this level.
    if (LowerBound(left, fromPosition_[c]) >= kImpossible) return false;
    std::uint64_t rest = left & ~covers_[c];
    // With one pick left, the candidate must clear everything that remains; otherwise what remains
    // must still fit r - 1 picks from c + 1 on.
    if (r == 1 ? rest != 0 : LowerBound(rest, fromPosition_[c + 1]) > r - 1) continue;
    chosen_[depth] = c;
    if (FirstOfSize(depth + 1, c + 1, rest, bounded && c == startPositions_[depth])) return true;
  }
  return false;
}

std::int64_t CoverSearch::First(std::int64_t start) {
  ColumnSubsets subsets(p_);
  if (start < 0 || start >= subsets.Count()) return -1;
  const int smallest = SmallestSize();
  if (smallest < 0) return -1;
  startPositions_ = subsets.Positions(start);
  bool bounded = true;
  k_ = static_cast<int>(startPositions_.size());
  if (k_ < smallest) {
    k_ = smallest;
    bounded = false;
  }
  // For p = 3 and start 101, size 2 tries positions (0,2) and then (1,2); size 3 then tries
  // (0,1,2) without the bound.
  for (; k_ <= p_; ++k_, bounded = false) {
    chosen_.assign(k_, 0);
    if (FirstOfSize(0, 0, target_, bounded)) return subsets.IndexOfPositions(chosen_);
  }
  return -1;
}

std::int64_t FirstCover(const std::vector<std::uint64_t>& covers, std::uint64_t target,
                        std::int64_t start) {
  return CoverSearch(covers, target).First(start);
}

}  // namespace rovelin
