/*
 * Shrinks a set cover over a CoverTable: ImproveCoverLocally drives a weighted local search for
 * fewer columns, and SwapForCheaperColumns trades columns for cheaper ones or drops redundant
 * ones. LocalSearch keeps scores, per-row cover counts and weights, and index-tracked lists of the
 * cover and of the uncovered rows, so Add and Remove touch only one column's rows. Any change to a
 * row's weight must also reach the scores of that row's columns.
 */
#include "velkarn/engine/cover_local_search.h"

#include <algorithm>
#include <cstdint>

namespace velkarn::engine {

namespace {

constexpr long kStepsBetweenQuestions = 256;

// The state of the search. A column's score is what adding it would gain (the
// weight of its uncovered rows) or, for a column of the cover, minus what removing
// it would lose (the weight of the rows only it covers).
class LocalSearch {
 public:
  // Every row starts uncovered with weight 1, so each column's score starts as its row count.
  explicit LocalSearch(const CoverTable& table)
      : table_(table),
        rowsOf_(table.columns),
        inCover_(table.columns, 0),
        positionInCover_(table.columns, -1),
        score_(table.columns, 0),
        stamp_(table.columns, 0),
        coverCount_(table.rows, 0),
        weight_(table.rows, 1),
        positionUncovered_(table.rows, -1) {
    for (int r = 0; r < table.rows; ++r) {
      for (int c : table.columnsOf[r]) {
        rowsOf_[c].push_back(r);
        ++score_[c];
      }
      positionUncovered_[r] = static_cast<int>(uncovered_.size());
      uncovered_.push_back(r);
    }
  }

  std::vector<int> Run(std::vector<int> start, std::size_t fewest, long patience,
                       const std::function<bool()>& stop) {
    for (int c : start) Add(c);
    std::vector<int> best = std::move(start);
    int lastAdded = -1, lastRemoved = -1;
    // The search ends `patience` steps after the last step that found a smaller cover.
    for (long step = 1, lastBetter = 0; step <= lastBetter + patience; ++step) {
      if (step % kStepsBetweenQuestions == 1 && stop && stop()) break;
      // With every row covered, the cover is recorded if it is smaller and the least-losing column
      // is dropped. A redundant column loses nothing, so the loop repeats until a row is uncovered
      // or max(fewest, 1) columns are reached.
      while (uncovered_.empty()) {
        if (cover_.size() < best.size()) {
          best = cover_;
          lastBetter = step;
        }
        if (best.size() <= std::max<std::size_t>(fewest, 1)) return best;
        Remove(BestToRemove(-1), step);
      }
      // Excluding the column just added, and below the one just removed, keeps a step from undoing
      // the one before.
      lastRemoved = BestToRemove(lastAdded);
      Remove(lastRemoved, step);
      const int row = uncovered_[NextRandom() % uncovered_.size()];
      lastAdded = BestToAdd(row, lastRemoved);
      Add(lastAdded);
      stamp_[lastAdded] = step;
      // Each uncovered row weighs one more; none of its columns is in the cover, so each of them
      // gains that one.
      for (int r : uncovered_) {
        ++weight_[r];
        for (int c : table_.columnsOf[r]) ++score_[c];
      }
    }
    if (uncovered_.empty() && cover_.size() < best.size()) best = cover_;
    return best;
  }

 private:
  // The cover's column that loses least, the longest unchanged on a tie; not `tabu`
  // unless it is the only one.
  int BestToRemove(int tabu) const {
    int pick = -1;
    for (int c : cover_) {
      if (c == tabu && cover_.size() > 1) continue;
      // A cover column's score is minus its loss, so the highest score loses least; equal scores
      // go to the smaller stamp, the column changed longest ago.
      if (pick < 0 || score_[c] > score_[pick] ||
          (score_[c] == score_[pick] && stamp_[c] < stamp_[pick])) {
        pick = c;
      }
    }
    return pick;
  }

  // The column of `row` that gains most, the longest unchanged on a tie; not `tabu`
  // unless it is the only one.
  int BestToAdd(int row, int tabu) const {
    int pick = -1;
    for (int c : table_.columnsOf[row]) {
      if (c == tabu && table_.columnsOf[row].size() > 1) continue;
      if (pick < 0 || score_[c] > score_[pick] ||
          (score_[c] == score_[pick] && stamp_[c] < stamp_[pick])) {
        pick = c;
      }
    }
    return pick;
  }

  // The column of the cover that alone covers `row`.
  int OnlyCover(int row) const {
    for (int c : table_.columnsOf[row]) {
      if (inCover_[c]) return c;
    }
    return -1;
  }

  void Add(int column) {
    for (int r : rowsOf_[column]) {
      // A newly covered row stops being a gain for its other columns, and a row that had one
      // coverer stops being that coverer's loss. inCover_ is set only after this loop, so
      // OnlyCover still finds the old coverer.
      if (coverCount_[r] == 0) {
        for (int c : table_.columnsOf[r]) {
          if (c != column) score_[c] -= weight_[r];
        }
        DropUncovered(r);
      } else if (coverCount_[r] == 1) {
        score_[OnlyCover(r)] += weight_[r];
      }
      ++coverCount_[r];
    }
    // Its uncovered rows are now the rows only it covers.
    score_[column] = -score_[column];
    inCover_[column] = 1;
    positionInCover_[column] = static_cast<int>(cover_.size());
    cover_.push_back(column);
  }

  void Remove(int column, long step) {
    // This is cleared first so that OnlyCover below finds the remaining coverer, never this
    // column.
    inCover_[column] = 0;
    const int position = positionInCover_[column];
    cover_[position] = cover_.back();
    positionInCover_[cover_[position]] = position;
    cover_.pop_back();
    stamp_[column] = step;
    for (int r : rowsOf_[column]) {
      if (--coverCount_[r] == 0) {
        for (int c : table_.columnsOf[r]) {
          if (c != column) score_[c] += weight_[r];
        }
        positionUncovered_[r] = static_cast<int>(uncovered_.size());
        uncovered_.push_back(r);
      } else if (coverCount_[r] == 1) {
        score_[OnlyCover(r)] -= weight_[r];
      }
    }
    // The rows only this column covered are now uncovered, so its loss, negated, is its gain.
    score_[column] = -score_[column];
  }

  void DropUncovered(int row) {
    const int position = positionUncovered_[row];
    uncovered_[position] = uncovered_.back();
    positionUncovered_[uncovered_[position]] = position;
    uncovered_.pop_back();
  }

  // A fixed sequence (xorshift), so that a run repeats exactly.
  std::uint64_t NextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    return random_;
  }

  const CoverTable& table_;
  std::vector<std::vector<int>> rowsOf_;
  std::vector<char> inCover_;
  std::vector<int> positionInCover_;
  std::vector<long> score_, stamp_;
  std::vector<int> coverCount_;
  std::vector<long> weight_;
  std::vector<int> positionUncovered_;
  std::vector<int> cover_, uncovered_;
  std::uint64_t random_ = 0x9E3779B97F4A7C15u;
};

}  // namespace

std::vector<int> ImproveCoverLocally(const CoverTable& table, std::vector<int> start, int fewest,
                                     long patience, const std::function<bool()>& stop) {
  if (table.rows == 0 || start.empty()) return start;
  return LocalSearch(table).Run(std::move(start), static_cast<std::size_t>(std::max(fewest, 0)),
                                patience, stop);
}

std::vector<int> SwapForCheaperColumns(const CoverTable& table, std::vector<int> cover) {
  std::vector<int> coverCount(table.rows, 0);
  std::vector<char> inCover(table.columns, 0);
  auto count = [&](int column, int by) {
    const std::uint64_t* rows = table.RowsOf(column);
    for (int w = 0; w < table.words; ++w) {
      for (std::uint64_t word = rows[w]; word != 0; word &= word - 1) {
        coverCount[w * 64 + __builtin_ctzll(word)] += by;
      }
    }
  };
  for (int c : cover) {
    inCover[c] = 1;
    count(c, 1);
  }
  Bits only(table.words);
  // Every change either drops a column or keeps the count and lowers the cost, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < cover.size(); ++i) {
      const int column = cover[i];
      // The rows only this column covers, and the cheapest other column holding them all.
      int first = -1;
      // Scanning downwards leaves `first` at the lowest such row and rewrites every bit of `only`
      // below table.rows.
      for (int r = table.rows - 1; r >= 0; --r) {
        if (TestBit(table.RowsOf(column), r) && coverCount[r] == 1) {
          first = r;
          SetBit(only, r);
        } else {
          ClearBit(only, r);
        }
      }
      int pick = -1;
      if (first >= 0) {
        // Any column holding these rows holds `first`. Each try must cost less than both the
        // column and the pick so far, so the cheapest wins, the earliest on a tie.
        for (int c : table.columnsOf[first]) {
          if (inCover[c] || table.cost[c] >= table.cost[pick < 0 ? column : pick]) continue;
          bool holds = true;
          for (int w = 0; w < table.words && holds; ++w) {
            holds = (only[w] & ~table.RowsOf(c)[w]) == 0;
          }
          if (holds) pick = c;
        }
        if (pick < 0) continue;
      }
      count(column, -1);
      inCover[column] = 0;
      if (pick >= 0) {
        count(pick, 1);
        inCover[pick] = 1;
        cover[i] = pick;
      } else {
        // No row relies on this column alone. i-- wraps at 0, and ++i brings the index back to the
        // entry that moved into this place.
        cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(i--));
      }
      changed = true;
    }
  }
  return cover;
}

}  // namespace velkarn::engine
