/*
 * Lists every cover of minimal cost. The primes are found first, then the exact search fixes the
 * optimum product and literal counts, then a depth-first enumeration collects each selection of
 * primes that covers all Ones at exactly that cost. Selections are kept as prime indices, turned
 * into covers with sorted products, and the covers are then sorted among themselves. The
 * enumeration asks the progress whether to stop every 256 nodes and quits once it has met one more
 * cover than the limit.
 */
#include "velkarn/engine/all_minimal_covers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "velkarn/engine/prime_implicants.h"

namespace velkarn::engine {

namespace {

using Bits = std::vector<std::uint64_t>;

// Bit i lives in word i/64 at position i mod 64; for example, bit 70 is bit 6 of word 1.
bool Test(const Bits& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1; }
void Set(Bits& bits, int i) { bits[i >> 6] |= std::uint64_t{1} << (i & 63); }

bool AnyBit(const Bits& bits) {
  return std::any_of(bits.begin(), bits.end(), [](std::uint64_t w) { return w != 0; });
}

constexpr int kNodesBetweenStopQuestions = 256;

// A search over the primes for every cover of exactly `products` products and
// `literals` literals. A node picks the uncovered One with the fewest primes left
// and branches on each of them; a later branch leaves out the primes of the earlier
// ones, so no cover is met twice.
class CoverEnumeration {
 public:
  CoverEnumeration(const std::vector<int>& ones, const std::vector<Cube>& primes, int products,
                   int literals, int limit, const std::function<bool()>& stop)
      : primes_(primes),
        products_(products),
        literals_(literals),
        limit_(limit),
        stop_(stop),
        words_(static_cast<int>((ones.size() + 63) / 64)),
        primesOf_(ones.size()),
        excluded_(primes.size(), 0) {
    // One pass over all prime and One pairs builds both tables; because the outer loop runs in
    // prime order, each primesOf_ list is ascending.
    onesIn_.assign(primes.size(), Bits(words_, 0));
    for (int p = 0; p < static_cast<int>(primes.size()); ++p) {
      for (int r = 0; r < static_cast<int>(ones.size()); ++r) {
        if (primes[p].Contains(ones[r])) {
          Set(onesIn_[p], r);
          primesOf_[r].push_back(p);
        }
      }
    }
  }

  // False when stopped.
  bool Run(std::vector<std::vector<int>>& found) {
    found_ = &found;
    Bits uncovered(words_, 0);
    for (int r = 0; r < static_cast<int>(primesOf_.size()); ++r) Set(uncovered, r);
    Search(uncovered, 0);
    return !stopped_;
  }

 private:
  // Ends at limit + 1 covers, one past the limit, so the caller can tell that the limit was
  // exceeded.
  bool Finished() const { return stopped_ || static_cast<int>(found_->size()) > limit_; }

  // Uncovered Ones no two of which share a prime still allowed each need a product
  // of their own, of at least their cheapest prime's literals.
  bool CanStillReach(const Bits& uncovered, int literals) const {
    // Marks the primes already claimed by a counted One; the spare word makes every prime index
    // fit.
    Bits used(primes_.size() / 64 + 1, 0);
    int needed = static_cast<int>(chosen_.size());
    int neededLiterals = literals;
    for (int r = 0; r < static_cast<int>(primesOf_.size()); ++r) {
      if (!Test(uncovered, r)) continue;
      bool independent = true;
      int cheapest = kVariables + 1;
      for (int p : primesOf_[r]) {
        if (excluded_[p]) continue;
        independent = independent && !Test(used, p);
        cheapest = std::min(cheapest, primes_[p].Literals());
      }
      if (cheapest > kVariables) return false;  // a One nothing can cover any more
      // A One that shares an allowed prime with a counted One might be covered by that same
      // product, so it adds nothing to the bound.
      if (!independent) continue;
      for (int p : primesOf_[r]) {
        if (!excluded_[p]) Set(used, p);
      }
      ++needed;
      neededLiterals += cheapest;
      if (needed > products_ || neededLiterals > literals_) return false;
    }
    return true;
  }

  void Search(const Bits& uncovered, int literals) {
    // The stop callback runs on only one node in 256, and once stopped every pending branch
    // returns through Finished.
    if (++nodes_ % kNodesBetweenStopQuestions == 0 && stop_ && stop_()) stopped_ = true;
    if (Finished()) return;
    if (!AnyBit(uncovered)) {
      // A full cover is recorded only at exactly the optimum's product and literal counts; covers
      // of any other cost are dropped here.
      if (static_cast<int>(chosen_.size()) == products_ && literals == literals_) {
        found_->push_back(chosen_);
      }
      return;
    }
    if (!CanStillReach(uncovered, literals)) return;
    int branchOne = -1;
    int fewest = 0;
    for (int r = 0; r < static_cast<int>(primesOf_.size()); ++r) {
      if (!Test(uncovered, r)) continue;
      const int allowed = static_cast<int>(std::count_if(primesOf_[r].begin(), primesOf_[r].end(),
                                                         [this](int p) { return !excluded_[p]; }));
      // Branching on the uncovered One with the fewest allowed primes keeps the fan-out small;
      // ties go to the lowest One index.
      if (branchOne < 0 || allowed < fewest) {
        branchOne = r;
        fewest = allowed;
      }
    }
    std::vector<int> leftOut;
    for (int p : primesOf_[branchOne]) {
      if (excluded_[p]) continue;
      // A prime that would overrun the literal budget is not tried, but it is still excluded from
      // the later branches below.
      if (literals + primes_[p].Literals() <= literals_) {
        Bits rest = uncovered;
        for (int w = 0; w < words_; ++w) rest[w] &= ~onesIn_[p][w];
        chosen_.push_back(p);
        Search(rest, literals + primes_[p].Literals());
        chosen_.pop_back();
        if (Finished()) break;
      }
      // Excluding each tried prime from its later siblings' subtrees means any cover is reached
      // through one branch only; the exclusions are undone on return so the caller's own siblings
      // see the state it had.
      excluded_[p] = 1;
      leftOut.push_back(p);
    }
    for (int p : leftOut) excluded_[p] = 0;
  }

  const std::vector<Cube>& primes_;
  int products_;
  int literals_;
  int limit_;
  std::function<bool()> stop_;  // a copy: callers pass a temporary
  int words_;
  std::vector<Bits> onesIn_;                // per prime: the Ones it covers
  std::vector<std::vector<int>> primesOf_;  // per One: the primes covering it
  std::vector<char> excluded_;
  std::vector<int> chosen_;
  std::vector<std::vector<int>>* found_ = nullptr;
  long long nodes_ = 0;
  bool stopped_ = false;
};

bool CoverPrintsBefore(const Cover& a, const Cover& b) {
  return std::lexicographical_compare(a.products.begin(), a.products.end(), b.products.begin(),
                                      b.products.end(), PrintsBefore);
}

}  // namespace

MinimalCovers FindAllMinimalCovers(const Function& function, int limit, RunProgress* progress) {
  MinimalCovers result;
  // With no Ones, the empty cover is the only minimal one, and it counts as proven and complete
  // without any search.
  if (function.ones.empty()) {
    result.covers.emplace_back();
    result.proven = result.complete = true;
    return result;
  }
  std::optional<std::vector<Cube>> primes =
      PrimeImplicants(function.width, function.ones, function.dontCares, progress);
  // When no prime list comes back, the result is returned empty, neither proven nor complete.
  if (!primes) return result;
  const CoverProblem problem{function.width, function.ones, function.dontCares, *primes};
  const ExactCover optimum = FindExactCover(problem, progress);
  result.products = optimum.products;
  result.literals = optimum.literals;
  result.proven = optimum.proven;

  std::vector<std::vector<int>> found;
  CoverEnumeration enumeration(problem.ones, problem.primes, optimum.products, optimum.literals,
                               limit, StopQuestion(progress));
  const bool ended = enumeration.Run(found);
  // Example: with limit 1000 and 1001 covers met, moreThanLimit is set, the list is cut to 1000,
  // and complete stays false.
  result.complete = ended && result.proven && static_cast<int>(found.size()) <= limit;
  result.moreThanLimit = static_cast<int>(found.size()) > limit;
  if (result.moreThanLimit) found.resize(std::max(0, limit));
  for (const std::vector<int>& chosen : found) {
    Cover cover;
    for (int p : chosen) cover.products.push_back(problem.primes[p]);
    std::sort(cover.products.begin(), cover.products.end(), PrintsBefore);
    result.covers.push_back(std::move(cover));
  }
  std::sort(result.covers.begin(), result.covers.end(), CoverPrintsBefore);
  return result;
}

}  // namespace velkarn::engine
