#include "rovelin/core/smallest_cover.h"

#include <algorithm>

#include "rovelin/core/tables.h"

namespace rovelin {

namespace {

// Past these the answer is not worth the wait (the end of a run shows it at once): primes
// of one ones row, all primes, and the cells the cover search may look at.
constexpr std::size_t kPrimesPerRowLimit = 400;
constexpr std::size_t kPrimesLimit = 2000;
constexpr long long kWorkLimit = 20'000'000;

int Bits(std::uint64_t mask) { return __builtin_popcountll(mask); }

// The minimal sets of columns in which ones row `one` differs from every zeros row: the
// minimal transversals of the difference sets, built one zeros row at a time. Nothing
// past the limit.
std::optional<std::vector<std::uint64_t>> PrimeColumns(std::uint64_t one,
                                                       const std::vector<std::uint64_t>& zeros,
                                                       long long& work) {
  std::vector<std::uint64_t> sets{0};
  for (std::uint64_t zero : zeros) {
    const std::uint64_t differ = one ^ zero;
    std::vector<std::uint64_t> next;
    for (std::uint64_t set : sets) {
      if (set & differ) {
        next.push_back(set);
        continue;
      }
      for (std::uint64_t rest = differ; rest != 0; rest &= rest - 1)
        next.push_back(set | (rest & (~rest + 1)));
    }
    // Keep the minimal sets only: fewest columns first, then drop every superset.
    std::sort(next.begin(), next.end(), [](std::uint64_t a, std::uint64_t b) {
      return Bits(a) != Bits(b) ? Bits(a) < Bits(b) : a < b;
    });
    next.erase(std::unique(next.begin(), next.end()), next.end());
    sets.clear();
    work += static_cast<long long>(next.size()) * static_cast<long long>(next.size());
    if (work > kWorkLimit) return std::nullopt;
    for (std::uint64_t set : next) {
      if (std::none_of(sets.begin(), sets.end(),
                       [set](std::uint64_t kept) { return (kept & set) == kept; }))
        sets.push_back(set);
      if (sets.size() > kPrimesPerRowLimit) return std::nullopt;
    }
  }
  return sets;
}

struct Column {
  PrimeTerm term;
  std::uint64_t rows = 0;  // the ones rows the prime covers
  int literals = 0;
};

// Branch and bound for the fewest products, then the fewest literals: branch on the
// uncovered row with the fewest columns left, each of them in turn, leaving the ones
// already tried out of the later branches.
class CoverSearch {
 public:
  CoverSearch(std::vector<Column> columns, int rows) : columns_(std::move(columns)), rows_(rows) {}

  bool Run(std::uint64_t all) {
    excluded_.assign(columns_.size(), false);
    Search(all, 0);
    return work_ <= kWorkLimit && !best_.empty();
  }
  const std::vector<int>& Best() const { return best_; }

 private:
  bool Better(int products, int literals) const {
    return best_.empty() || products < bestProducts_ ||
           (products == bestProducts_ && literals < bestLiterals_);
  }

  void Search(std::uint64_t uncovered, int literals) {
    work_ += static_cast<long long>(rows_) * static_cast<long long>(columns_.size());
    if (work_ > kWorkLimit) return;
    const int products = static_cast<int>(chosen_.size());
    if (uncovered == 0) {
      if (Better(products, literals)) {
        best_ = chosen_;
        bestProducts_ = products;
        bestLiterals_ = literals;
      }
      return;
    }
    // Rows that share no allowed column each need a product of their own.
    int needed = products, neededLiterals = literals, branchRow = -1;
    std::size_t fewest = 0;
    std::vector<bool> used(columns_.size(), false);
    for (int w = 0; w < rows_; ++w) {
      if (!((uncovered >> w) & 1U)) continue;
      std::size_t allowed = 0;
      bool independent = true;
      int cheapest = 64;
      for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (excluded_[c] || !((columns_[c].rows >> w) & 1U)) continue;
        ++allowed;
        independent = independent && !used[c];
        cheapest = std::min(cheapest, columns_[c].literals);
      }
      if (allowed == 0) return;
      if (branchRow < 0 || allowed < fewest) {
        branchRow = w;
        fewest = allowed;
      }
      if (!independent) continue;
      for (std::size_t c = 0; c < columns_.size(); ++c)
        if (!excluded_[c] && ((columns_[c].rows >> w) & 1U)) used[c] = true;
      ++needed;
      neededLiterals += cheapest;
    }
    if (!Better(needed, neededLiterals)) return;
    std::vector<std::size_t> tried;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      if (excluded_[c] || !((columns_[c].rows >> branchRow) & 1U)) continue;
      chosen_.push_back(static_cast<int>(c));
      Search(uncovered & ~columns_[c].rows, literals + columns_[c].literals);
      chosen_.pop_back();
      excluded_[c] = true;
      tried.push_back(c);
    }
    for (std::size_t c : tried) excluded_[c] = false;
  }

  std::vector<Column> columns_;
  int rows_;
  std::vector<bool> excluded_;
  std::vector<int> chosen_;
  std::vector<int> best_;
  int bestProducts_ = 0;
  int bestLiterals_ = 0;
  long long work_ = 0;
};

}  // namespace

std::optional<SmallestCover> FindSmallestCover(const Problem& problem) {
  const int m1 = problem.onesRowCount;
  std::vector<std::uint64_t> ones, zeros;
  for (int a = 0; a < m1; ++a) ones.push_back(RowMask(problem.onesRows, a));
  for (int a = 0; a < problem.zerosRowCount; ++a) zeros.push_back(RowMask(problem.zerosRows, a));

  // Each prime once, as the term of the first ones row it covers.
  std::vector<Column> columns;
  long long work = 0;
  for (int r = 0; r < m1; ++r) {
    const std::optional<std::vector<std::uint64_t>> primes = PrimeColumns(ones[r], zeros, work);
    if (!primes) return std::nullopt;
    for (std::uint64_t set : *primes) {
      Column column{{r, set}, 0, Bits(set)};
      bool earlier = false;
      for (int w = 0; w < m1; ++w) {
        if (((ones[w] ^ ones[r]) & set) != 0) continue;
        earlier = earlier || w < r;
        column.rows |= std::uint64_t{1} << w;
      }
      if (!earlier) columns.push_back(column);
    }
    if (columns.size() > kPrimesLimit) return std::nullopt;
  }
  // A prime whose rows another covers with no more literals is never needed.
  std::vector<Column> kept;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    bool dominated = false;
    for (std::size_t d = 0; d < columns.size() && !dominated; ++d) {
      if (d == c || (columns[c].rows & ~columns[d].rows) != 0) continue;
      dominated = columns[d].literals <= columns[c].literals &&
                  (columns[d].rows != columns[c].rows ||
                   columns[d].literals < columns[c].literals || d < c);
    }
    if (!dominated) kept.push_back(columns[c]);
  }
  const std::uint64_t all = m1 == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m1) - 1;
  CoverSearch search(kept, m1);
  if (!search.Run(all)) return std::nullopt;
  SmallestCover cover;
  for (int c : search.Best()) {
    cover.terms.push_back(kept[c].term);
    cover.literals += kept[c].literals;
  }
  std::sort(cover.terms.begin(), cover.terms.end(), [](const PrimeTerm& a, const PrimeTerm& b) {
    return a.onesRow != b.onesRow ? a.onesRow < b.onesRow : a.columns > b.columns;
  });
  return cover;
}

std::optional<SmallestCover> FindSmallerCover(const Problem& problem, int products, int literals) {
  std::optional<SmallestCover> smallest = FindSmallestCover(problem);
  if (!smallest) return std::nullopt;
  const int found = static_cast<int>(smallest->terms.size());
  if (found < products || (found == products && smallest->literals < literals)) return smallest;
  return std::nullopt;
}

}  // namespace rovelin
