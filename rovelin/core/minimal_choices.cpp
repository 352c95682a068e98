#include "rovelin/core/minimal_choices.h"

#include <algorithm>
#include <cstdint>

namespace rovelin {

namespace {

// Branches on the first uncovered row: each implicant covering it in turn, leaving the
// ones already tried out of the later branches, so that no set is met twice.
class ChoiceSearch {
 public:
  ChoiceSearch(const CoverageLists& coverage, int count, int size, int limit)
      : rows_(coverage.RowCount()),
        size_(size),
        limit_(limit),
        rowsOf_(count + 1, 0),
        implicantsOf_(rows_, 0) {
    for (int w = 0; w < rows_; ++w) {
      for (int k : coverage.List(w)) {
        rowsOf_[k] |= std::uint64_t{1} << w;
        implicantsOf_[w] |= std::uint64_t{1} << k;
      }
    }
  }

  MinimalChoices Run() {
    const std::uint64_t all = rows_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << rows_) - 1;
    Search(all);
    MinimalChoices result;
    result.more = static_cast<int>(found_.size()) > limit_;
    if (result.more) found_.resize(limit_);
    for (std::vector<int>& set : found_) std::sort(set.begin(), set.end());
    std::sort(found_.begin(), found_.end());
    result.sets = std::move(found_);
    return result;
  }

 private:
  // Uncovered rows no two of which share an implicant still allowed each need one of
  // their own: false when that is more than the size left, or a row has none.
  bool CanStillCover(std::uint64_t uncovered) const {
    std::uint64_t used = 0;
    int needed = static_cast<int>(chosen_.size());
    for (int w = 0; w < rows_; ++w) {
      if (!((uncovered >> w) & 1U)) continue;
      const std::uint64_t allowed = implicantsOf_[w] & ~excluded_;
      if (allowed == 0) return false;
      if (allowed & used) continue;
      used |= allowed;
      if (++needed > size_) return false;
    }
    return true;
  }

  void Search(std::uint64_t uncovered) {
    if (static_cast<int>(found_.size()) > limit_) return;
    if (uncovered == 0) {
      if (static_cast<int>(chosen_.size()) == size_) found_.push_back(chosen_);
      return;
    }
    if (!CanStillCover(uncovered)) return;
    const int row = __builtin_ctzll(uncovered);
    const std::uint64_t before = excluded_;
    for (int k = 1; k < static_cast<int>(rowsOf_.size()); ++k) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      if ((excluded_ & bit) || !(implicantsOf_[row] & bit)) continue;
      chosen_.push_back(k);
      Search(uncovered & ~rowsOf_[k]);
      chosen_.pop_back();
      excluded_ |= bit;
    }
    excluded_ = before;
  }

  int rows_;
  int size_;
  int limit_;
  std::vector<std::uint64_t> rowsOf_;        // per implicant number: the rows it covers
  std::vector<std::uint64_t> implicantsOf_;  // per row: bit k for each implicant k covering it
  std::uint64_t excluded_ = 0;               // implicants left out of this branch
  std::vector<int> chosen_;
  std::vector<std::vector<int>> found_;
};

}  // namespace

MinimalChoices EveryMinimalChoice(const CoverageLists& coverage, int count, int size, int limit) {
  return ChoiceSearch(coverage, count, size, limit).Run();
}

}  // namespace rovelin
