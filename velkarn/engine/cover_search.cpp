#include "velkarn/engine/cover_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "velkarn/engine/cover_local_search.h"
#include "velkarn/engine/cover_reduction.h"

namespace velkarn::engine {

namespace {

constexpr int kRootIterations = 1000;
// Steps per node: the first search's nodes take more, since its bound decides
// most of the tree and its averaged steps (below) keep gaining for longer.
constexpr int kNodeIterations = 80;
constexpr int kFewestColumnsNodeIterations = 120;
constexpr double kTolerance = 1e-6;
constexpr int kCoverEvery = 20;
// Rows are compared only before the search: in a node it costs more than it saves.
constexpr bool kRowDominance = false;
// The subgradient step starts at kFirstStep times the gap to the best cover and
// halves after kPatience steps without a better bound.
constexpr double kFirstStep = 2.0;
constexpr int kPatience = 20;
// In the first search's nodes a step follows a running average of the
// subgradients, each new one weighing kSmoothing: rows over- and under-covered in
// turn no longer make the steps zigzag, and a node's bound gets much nearer the
// LP value (dense_n09_s1 proves 53 products in 2408 nodes, not 7836). At the
// root, far from good multipliers, the average lags: symmax_n10's large block
// stalls at 206 instead of 210, so the root keeps plain steps.
constexpr double kSmoothing = 0.1;
constexpr long kFirstSearchNodes = 300;
// The local search gives up after this many steps per column without a smaller cover.
constexpr long kLocalSearchPatience = 40;

int CountCovered(const CoverTable& table, const CoverState& state, int column) {
  const std::uint64_t* rows = table.RowsOf(column);
  int count = 0;
  for (int w = 0; w < table.words; ++w) count += __builtin_popcountll(rows[w] & state.rows[w]);
  return count;
}

// The search runs twice: first for the fewest columns (each costs 1), then for
// the fewest literals among covers of that many columns (each costs its
// literals). Both cut a node by the Lagrangian relaxation: the rows' covering
// constraints move into the cost with non-negative multipliers, and any
// multipliers give a lower bound. No cover has fewer columns than the first
// search proves, so in the second every cover has exactly that many: the
// relaxation keeps that count and takes the cheapest columns by reduced cost.
class Search {
 public:
  Search(const CoverTable& table, const std::function<bool()>& stop, bool& stopped,
         const SearchReport& report)
      : table_(table), stop_(stop), stopped_(stopped), report_(report), rowsOf_(table.columns) {
    for (int r = 0; r < table.rows; ++r) {
      for (int c : table.columnsOf[r]) rowsOf_[c].push_back(r);
    }
  }

  BlockCover Run() {
    const CoverState full = FullState(table_);
    BlockCover result;
    best_ = Greedy(full);
    // Fewest columns.
    StartPhase(false);
    bestValue_ = static_cast<std::int64_t>(best_.size());
    cutoff_ = bestValue_;
    // The bound before any branching, for a search stopped early; the multipliers
    // it leaves start the search.
    rootBound_ = LagrangianBound(full, 0, kRootIterations, nullptr);
    // Short of the bound, the greedy cover is often some columns more than the
    // fewest: a local search finds smaller covers sooner than the tree does.
    if (const int fewest = static_cast<int>(std::ceil(rootBound_ - kTolerance));
        static_cast<int>(best_.size()) > fewest) {
      const auto stop = [this] { return stopped_ = stopped_ || (stop_ && stop_()); };
      best_ =
          ImproveCoverLocally(table_, best_, fewest, kLocalSearchPatience * table_.columns, stop);
      bestValue_ = static_cast<std::int64_t>(best_.size());
      cutoff_ = bestValue_;
    }
    result.columnLowerBound = static_cast<int>(Deepen(full));
    if (report_) report_(static_cast<int>(best_.size()), result.columnLowerBound);
    if (!stopped_) {
      // Fewest literals with that many columns.
      StartPhase(true);
      // The first search's cover, made cheaper by simple exchanges, is often
      // the cheapest already: the last target then needs no search.
      best_ = SwapForCheaperColumns(table_, best_);
      budget_ = static_cast<int>(best_.size());
      bestValue_ = Value(best_);
      cutoff_ = bestValue_;
      rootBound_ = LagrangianBound(full, 0, kRootIterations, nullptr);
      Deepen(full);
    }
    // A stopped search may leave a cover that simple exchanges make cheaper.
    if (stopped_) best_ = SwapForCheaperColumns(table_, best_);
    result.columns = best_;
    for (int c : best_) result.cost += table_.cost[c];
    result.proven = !stopped_;
    return result;
  }

 private:
  // Searches from the root for a cover worth at most the lower bound, then one
  // more, and so on up to the best cover known: a search with a tight target
  // cuts far more, and each one that finds nothing raises the bound. Returns
  // the lower bound proven: the best cover's value unless stopped.
  std::int64_t Deepen(const CoverState& full) {
    std::int64_t target = static_cast<std::int64_t>(std::ceil(rootBound_ - kTolerance));
    if (stopped_) return target;
    ReportColumns(target);
    // No cover is worth less than the root's bound: one found worth that much
    // ends the search.
    floor_ = target;
    // First a search for any better cover, a few nodes long: it finds good covers
    // that the tight targets would cut, and a search stopped early gives them.
    if (!literals_ && target + 1 < bestValue_) {
      cutoff_ = bestValue_;
      nodeLimit_ = nodes_ + kFirstSearchNodes;
      Visit(full, 0, NodeIterations());
      nodeLimit_ = std::numeric_limits<long>::max();
      if (stopped_) return target;
      if (!abandoned_) return bestValue_;
      abandoned_ = false;
    }
    for (;; ++target) {
      cutoff_ = std::min(target + 1, bestValue_);
      // The targets below were searched out.
      floor_ = target;
      ReportColumns(target);
      Visit(full, 0, NodeIterations());
      if (stopped_) return target;
      if (bestValue_ <= target + 1) return bestValue_;
    }
  }

  // Tells the report, in the first search, the fewest columns found and the bound.
  void ReportColumns(std::int64_t lowerBound) const {
    if (report_ && !literals_) report_(static_cast<int>(bestValue_), static_cast<int>(lowerBound));
  }

  void StartPhase(bool literals) {
    literals_ = literals;
    cost_.resize(table_.columns);
    for (int c = 0; c < table_.columns; ++c) {
      cost_[c] = literals ? static_cast<double>(table_.cost[c] - CoverTable::kProductCost) : 1.0;
    }
    // Each row's share of its cheapest column per row.
    multiplier_.assign(table_.rows, 0.0);
    for (int r = 0; r < table_.rows; ++r) {
      double least = std::numeric_limits<double>::max();
      for (int c : table_.columnsOf[r]) least = std::min(least, cost_[c] / rowsOf_[c].size());
      multiplier_[r] = least;
    }
    budgetMultiplier_ = 0;
  }

  std::int64_t Value(const std::vector<int>& columns) const {
    std::int64_t value = 0;
    for (int c : columns) value += static_cast<std::int64_t>(cost_[c]);
    return value;
  }

  // Most new rows first, the cheaper column on a tie; then columns whose rows the
  // others cover are dropped again, the last taken first.
  std::vector<int> Greedy(CoverState state) const {
    std::vector<int> chosen;
    while (!IsEmpty(state.rows)) {
      int pick = -1, pickCount = 0;
      ForEachBit(state.columns, [&](int c) {
        const int count = CountCovered(table_, state, c);
        if (count > pickCount ||
            (count == pickCount && count > 0 && table_.cost[c] < table_.cost[pick])) {
          pick = c;
          pickCount = count;
        }
      });
      chosen.push_back(pick);
      ClearBit(state.columns, pick);
      const std::uint64_t* rows = table_.RowsOf(pick);
      for (int w = 0; w < table_.words; ++w) state.rows[w] &= ~rows[w];
    }
    std::vector<int> coverCount(table_.rows, 0);
    for (int c : chosen) {
      for (int r : rowsOf_[c]) ++coverCount[r];
    }
    for (std::size_t i = chosen.size(); i-- > 0;) {
      bool redundant = true;
      for (int r : rowsOf_[chosen[i]]) redundant = redundant && coverCount[r] > 1;
      if (!redundant) continue;
      for (int r : rowsOf_[chosen[i]]) --coverCount[r];
      chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return chosen;
  }

  double ReducedCost(const CoverState& state, int column) const {
    double reduced = cost_[column] + budgetMultiplier_;
    for (int r : rowsOf_[column]) {
      if (TestBit(state.rows.data(), r)) reduced -= multiplier_[r];
    }
    return reduced;
  }

  // Subgradient steps on the multipliers; returns the best bound on the value
  // still to add, and leaves the multipliers that gave it. `fixed` (when given)
  // receives the columns whose reduced cost alone cuts them in or out.
  double LagrangianBound(const CoverState& state, std::int64_t value, int iterations, bool* fixed) {
    rowsHere_.clear();
    columnsHere_.clear();
    ForEachBit(state.rows, [&](int r) { rowsHere_.push_back(r); });
    ForEachBit(state.columns, [&](int c) { columnsHere_.push_back(c); });
    // Each column's rows left, one after another: the steps below read only these.
    rowsLeftOf_.clear();
    rowsLeftStart_.clear();
    for (int c : columnsHere_) {
      rowsLeftStart_.push_back(static_cast<int>(rowsLeftOf_.size()));
      for (int r : rowsOf_[c]) {
        if (TestBit(state.rows.data(), r)) rowsLeftOf_.push_back(r);
      }
    }
    rowsLeftStart_.push_back(static_cast<int>(rowsLeftOf_.size()));
    const int budget = literals_ ? budget_ - chosenCount_ : 0;
    // What a better cover may add: less as better covers turn up.
    auto room = [&] { return static_cast<double>(cutoff_ - value); };
    reduced_.resize(table_.columns);
    bestMultiplier_.resize(table_.rows);
    coverCount_.resize(table_.rows);
    direction_.resize(table_.rows);
    // The second search takes exactly `budget` columns more: with none left to
    // take, or fewer columns than that, no cover lies below this node.
    if (literals_ && (budget <= 0 || budget > static_cast<int>(columnsHere_.size()))) {
      if (fixed) *fixed = false;
      return std::numeric_limits<double>::infinity();
    }
    // A node of the first search: its steps are averaged, and its cover and its
    // row-by-row raise come after them.
    const bool fewestColumnsNode = fixed && !literals_;
    double bestBound = -std::numeric_limits<double>::max(), step = kFirstStep;
    double bestBudgetMultiplier = budgetMultiplier_;
    int sinceBetter = 0;
    for (int iteration = 0; iteration < iterations; ++iteration) {
      double bound = 0;
      for (int r : rowsHere_) bound += multiplier_[r];
      for (std::size_t k = 0; k < columnsHere_.size(); ++k) {
        const int c = columnsHere_[k];
        const int* first = rowsLeftOf_.data() + rowsLeftStart_[k];
        const int* last = rowsLeftOf_.data() + rowsLeftStart_[k + 1];
        double reduced = cost_[c];
        for (const int* r = first; r != last; ++r) reduced -= multiplier_[*r];
        reduced_[c] = reduced;
      }
      // The count's multiplier is free: at its best, the columns of negative
      // reduced cost are the `budget` cheapest.
      if (literals_) budgetMultiplier_ = -CheapestReducedCost(budget);
      bound -= budgetMultiplier_ * budget;
      // The columns of negative reduced cost join the bound, and count on their
      // rows for the subgradient; in the second search, columns at the threshold
      // make up the count.
      int missing = literals_ ? budget : 0;
      for (int r : rowsHere_) coverCount_[r] = 0;
      for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < columnsHere_.size(); ++k) {
          const double reduced = reduced_[columnsHere_[k]] + budgetMultiplier_;
          if (pass == 0 ? reduced >= 0 : reduced != 0 || missing <= 0) continue;
          if (pass == 0) bound += reduced;
          --missing;
          for (int i = rowsLeftStart_[k]; i < rowsLeftStart_[k + 1]; ++i) {
            ++coverCount_[rowsLeftOf_[i]];
          }
        }
        if (missing <= 0) break;
      }
      if (step < 1e-4) break;
      // A node of the first search builds its cover only after the steps: the
      // covers between them found no better cover on the slow functions, and
      // leaving them out bounds 7-15% more nodes a second.
      if (iteration % kCoverEvery == kCoverEvery - 1 && !fewestColumnsNode) {
        LagrangianCover(state);
      }
      if (bound > bestBound + kTolerance) {
        bestBound = bound;
        for (int r : rowsHere_) bestMultiplier_[r] = multiplier_[r];
        bestBudgetMultiplier = budgetMultiplier_;
        sinceBetter = 0;
      } else if (++sinceBetter >= kPatience) {
        step /= 2;
        sinceBetter = 0;
      }
      if (bestBound > room() - 1 + kTolerance) break;
      // The step's direction: the subgradient (a row's 1 less the columns counted
      // on it), or in a node of the first search its running average.
      double norm = 0;
      for (int r : rowsHere_) {
        const double subgradient = 1.0 - coverCount_[r];
        direction_[r] = fewestColumnsNode && iteration > 0
                            ? kSmoothing * subgradient + (1 - kSmoothing) * direction_[r]
                            : subgradient;
        norm += direction_[r] * direction_[r];
      }
      if (norm == 0) break;
      // The average is no subgradient at this point: its step is sized by the
      // best bound's gap (by this point's, the proof takes 4173 nodes, not 2408).
      const double from = fewestColumnsNode ? bestBound : bound;
      const double size = step * (std::max(room(), from + 1) - from) / norm;
      for (int r : rowsHere_) multiplier_[r] = std::max(0.0, multiplier_[r] + size * direction_[r]);
    }
    for (int r : rowsHere_) multiplier_[r] = bestMultiplier_[r];
    budgetMultiplier_ = bestBudgetMultiplier;
    if (fewestColumnsNode && bestBound <= room() - 1 + kTolerance) {
      bestBound = std::max(bestBound, AscendRowByRow(state));
    }
    // In a node that goes on, a cover from the best multipliers: a better one cuts more.
    if (fixed && bestBound <= room() - 1 + kTolerance) LagrangianCover(state);
    if (fixed && bestBound <= room() - 1 + kTolerance) {
      // A column whose reduced cost, added to the bound, reaches the best cover is
      // left out; one whose absence would is taken.
      leftOut_.clear();
      taken_.clear();
      for (int c : columnsHere_) {
        const double reduced = ReducedCost(state, c);
        if (reduced >= 0 && bestBound + reduced > room() - 1 + kTolerance) leftOut_.push_back(c);
        if (reduced < 0 && bestBound - reduced > room() - 1 + kTolerance) taken_.push_back(c);
      }
      *fixed = !leftOut_.empty() || !taken_.empty();
    }
    return bestBound;
  }

  // Moves single multipliers where that raises the bound for certain, one row
  // after another: a row whose allowed columns all have a positive reduced cost
  // rises by the least of them, and a row on two or more columns of negative
  // reduced cost falls until one of them reaches zero. The steps stop a little
  // short of the LP value, and this closes part of that gap at the price of one
  // pass (densedc_n10_s3 proves 69 products in 22 s; without it, not in 25 s).
  // Returns the bound of the multipliers it leaves.
  double AscendRowByRow(const CoverState& state) {
    for (int c : columnsHere_) reduced_[c] = ReducedCost(state, c);
    for (int r : rowsHere_) {
      int negative = 0;
      double leastNegative = std::numeric_limits<double>::max();
      double leastPositive = leastNegative;
      for (int c : table_.columnsOf[r]) {
        if (!TestBit(state.columns.data(), c)) continue;
        if (reduced_[c] < 0) {
          ++negative;
          leastNegative = std::min(leastNegative, -reduced_[c]);
        } else {
          leastPositive = std::min(leastPositive, reduced_[c]);
        }
      }
      double change = 0;
      if (negative == 0) change = leastPositive;
      if (negative >= 2) change = -std::min(multiplier_[r], leastNegative);
      if (change == 0 || change == std::numeric_limits<double>::max()) continue;
      multiplier_[r] += change;
      for (int c : table_.columnsOf[r]) {
        if (TestBit(state.columns.data(), c)) reduced_[c] -= change;
      }
    }
    double bound = 0;
    for (int r : rowsHere_) bound += multiplier_[r];
    for (int c : columnsHere_) bound += std::min(0.0, reduced_[c]);
    return bound;
  }

  // The `count`-th smallest reduced cost (without the count's multiplier) of
  // the columns here.
  double CheapestReducedCost(int count) {
    cheapest_.clear();
    for (int c : columnsHere_) cheapest_.push_back(reduced_[c]);
    std::nth_element(cheapest_.begin(), cheapest_.begin() + (count - 1), cheapest_.end());
    return cheapest_[count - 1];
  }

  // A cover built from the multipliers: the columns of negative reduced cost,
  // then for each row left the column cheapest per new row, then the redundant
  // ones dropped, dearest first. Kept when it beats the best cover.
  void LagrangianCover(const CoverState& state) {
    CoverState left = state;
    std::vector<int> chosen;
    for (int c : columnsHere_) {
      if (ReducedCost(state, c) < 0) {
        chosen.push_back(c);
        const std::uint64_t* rows = table_.RowsOf(c);
        for (int w = 0; w < table_.words; ++w) left.rows[w] &= ~rows[w];
      }
    }
    for (int r : rowsHere_) {
      if (!TestBit(left.rows.data(), r)) continue;
      int pick = -1;
      double pickPrice = std::numeric_limits<double>::max();
      for (int c : table_.columnsOf[r]) {
        if (!TestBit(state.columns.data(), c)) continue;
        const double price = (cost_[c] + PriceOfColumn()) / CountCovered(table_, left, c);
        if (price < pickPrice) {
          pick = c;
          pickPrice = price;
        }
      }
      chosen.push_back(pick);
      const std::uint64_t* rows = table_.RowsOf(pick);
      for (int w = 0; w < table_.words; ++w) left.rows[w] &= ~rows[w];
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](int a, int b) { return table_.cost[a] > table_.cost[b]; });
    // Its own counts: the bound's steps keep theirs in coverCount_.
    coverUses_.assign(table_.rows, 0);
    for (int c : chosen) {
      for (int r : rowsOf_[c]) ++coverUses_[r];
    }
    std::vector<int> cover = path_;
    for (int c : chosen) {
      bool redundant = true;
      for (int r : rowsOf_[c]) {
        if (TestBit(state.rows.data(), r) && coverUses_[r] == 1) redundant = false;
      }
      if (redundant) {
        for (int r : rowsOf_[c]) --coverUses_[r];
      } else {
        cover.push_back(c);
      }
    }
    if (literals_ && static_cast<int>(cover.size()) > budget_) return;
    cutoff_ = std::min(cutoff_, Value(cover));
    if (Value(cover) < bestValue_) {
      best_ = std::move(cover);
      bestValue_ = Value(best_);
    }
  }

  int NodeIterations() const { return literals_ ? kNodeIterations : kFewestColumnsNodeIterations; }

  // What a column costs beyond its own cost when a cover is built: in the
  // second search, the budget's multiplier, so that covers keep to the budget.
  double PriceOfColumn() const { return literals_ ? std::max(0.0, budgetMultiplier_) : 1.0; }

  void TakeColumn(CoverState& state, std::int64_t& value, int column) {
    path_.push_back(column);
    ++chosenCount_;
    value += static_cast<std::int64_t>(cost_[column]);
    ClearBit(state.columns, column);
    const std::uint64_t* rows = table_.RowsOf(column);
    for (int w = 0; w < table_.words; ++w) state.rows[w] &= ~rows[w];
  }

  void Visit(CoverState state, std::int64_t value, int iterations) {
    // Every node asks: even a small one takes far longer than the question.
    if (stop_ && stop_()) stopped_ = true;
    if (++nodes_ > nodeLimit_) abandoned_ = true;
    if (stopped_ || abandoned_ || Cut(rootBound_, 0)) return;
    const std::size_t mark = path_.size();
    const int countMark = chosenCount_;
    // Columns only left out leave the multipliers' bound as it was: unless the
    // reduction then takes a column, the node branches without bounding again.
    bool onlyLeftOut = false;
    double bound = 0;
    for (;;) {
      const std::size_t before = path_.size();
      if (!ReduceCover(table_, state, path_, kRowDominance)) break;
      for (std::size_t i = before; i < path_.size(); ++i) {
        value += static_cast<std::int64_t>(cost_[path_[i]]);
        ++chosenCount_;
      }
      if (literals_ && chosenCount_ > budget_) break;
      if (IsEmpty(state.rows)) {
        cutoff_ = std::min(cutoff_, value);
        if (value < bestValue_) {
          best_ = path_;
          bestValue_ = value;
        }
        break;
      }
      if (onlyLeftOut && path_.size() == before) {
        Branch(state, value, bound);
        break;
      }
      bool fixed = false;
      bound = LagrangianBound(state, value, iterations, &fixed);
      if (Cut(bound, value)) break;
      if (!fixed) {
        Branch(state, value, bound);
        break;
      }
      const std::vector<int> leftOut = leftOut_, taken = taken_;
      onlyLeftOut = taken.empty();
      for (int c : leftOut) ClearBit(state.columns, c);
      for (int c : taken) TakeColumn(state, value, c);
    }
    path_.resize(mark);
    chosenCount_ = countMark;
  }

  // Whether a node whose value so far and bound are given can hold no better cover.
  bool Cut(double bound, std::int64_t value) const {
    // A cover worth the floor is the cheapest: nothing is left to search.
    return bestValue_ <= floor_ || bound > static_cast<double>(cutoff_ - value) - 1 + kTolerance;
  }

  void Branch(CoverState& state, std::int64_t value, double bound) {
    int row = -1, rowDegree = std::numeric_limits<int>::max();
    ForEachBit(state.rows, [&](int r) {
      int degree = 0;
      for (int c : table_.columnsOf[r]) degree += TestBit(state.columns.data(), c);
      if (degree < rowDegree) {
        row = r;
        rowDegree = degree;
      }
    });
    struct Candidate {
      int column;
      double reduced;
    };
    std::vector<Candidate> candidates;
    for (int c : table_.columnsOf[row]) {
      if (TestBit(state.columns.data(), c)) candidates.push_back({c, ReducedCost(state, c)});
    }
    // The lowest reduced cost first: the good covers come early and cut the rest.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.reduced < b.reduced; });
    for (const Candidate& candidate : candidates) {
      CoverState child = state;
      std::int64_t childValue = value;
      TakeColumn(child, childValue, candidate.column);
      Visit(std::move(child), childValue, NodeIterations());
      path_.pop_back();
      --chosenCount_;
      if (stopped_ || abandoned_ || Cut(bound, value)) return;
      ClearBit(state.columns, candidate.column);
    }
  }

  const CoverTable& table_;
  const std::function<bool()>& stop_;
  bool& stopped_;
  const SearchReport& report_;
  std::vector<std::vector<int>> rowsOf_;  // column -> its rows
  bool literals_ = false;
  std::vector<double> cost_;
  int budget_ = 0;
  std::vector<int> path_;
  int chosenCount_ = 0;
  std::vector<int> best_;
  std::int64_t bestValue_ = 0;
  // The search looks for covers worth less than this: at most the best cover's value.
  std::int64_t cutoff_ = 0;
  double rootBound_ = 0;
  // No cover is worth less: the targets below it are searched out.
  std::int64_t floor_ = 0;
  // Nodes visited, and the count at which the search is abandoned.
  long nodes_ = 0;
  long nodeLimit_ = std::numeric_limits<long>::max();
  bool abandoned_ = false;
  std::vector<double> multiplier_, bestMultiplier_, reduced_, cheapest_, direction_;
  double budgetMultiplier_ = 0;
  std::vector<int> rowsHere_, columnsHere_, coverCount_, leftOut_, taken_;
  std::vector<int> rowsLeftOf_, rowsLeftStart_, coverUses_;
};

}  // namespace

BlockCover SearchCover(const CoverTable& block, const std::function<bool()>& stop, bool& stopped,
                       const SearchReport& report) {
  return Search(block, stop, stopped, report).Run();
}

}  // namespace velkarn::engine
