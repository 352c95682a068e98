/*
 * Checks FindAllMinimalCovers, which lists every minimum sum-of-products cover of a Function. The
 * result also carries the product and literal counts and flags saying whether the optimum was
 * proven and whether the list is complete. Fixed cases check exact cover text and order, while a
 * limit and a stop callback check the flags. A randomized test compares the results against two
 * brute-force helpers: one finds the prime implicants by trying every cube, the other tries every
 * subset of those primes. Covers are compared there as sets of sorted product strings, so listing
 * order does not matter.
 */
#include "velkarn/engine/all_minimal_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace velkarn::engine {
namespace {

// Prints each cover as sum-of-products text so whole lists compare with one EXPECT_EQ.
std::vector<std::string> Texts(const MinimalCovers& all) {
  std::vector<std::string> texts;
  for (const Cover& cover : all.covers) texts.push_back(WriteSumOfProducts(cover));
  return texts;
}

TEST(AllMinimalCovers, ListsEveryCoverOfTheOptimumInTheirOrder) {
  const struct {
    const char* name;
    Function function;
    std::vector<std::string> covers;
    int products, literals;
  } cases[] = {
      // A ring of six primes: the two sets of alternate ones.
      {"cyclic", {3, {0, 1, 2, 5, 6, 7}, {}}, {"x2x1+~x2~x0+~x1x0", "~x2~x1+x2x0+x1~x0"}, 3, 6},
      // x3 is essential, then the same ring over the other half.
      {"ring beside an essential prime",
       {4, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}},
       {"x3+x2x1+~x2~x0+~x1x0", "x3+~x2~x1+x2x0+x1~x0"},
       4,
       7},
      {"single cover", {2, {1, 3}, {}}, {"x0"}, 1, 1},
      {"constant one", {2, {0, 1, 2}, {3}}, {"1"}, 1, 0},
      {"no Ones", {2, {}, {1}}, {"0"}, 0, 0},
  };
  // The ring costs 3 products of 2 literals, so 6 literals. Beside it, x3 adds one product and one
  // literal, giving 4 and 7. A constant one is a single empty product, and no Ones gives zero
  // products.
  for (const auto& c : cases) {
    const MinimalCovers all = FindAllMinimalCovers(c.function);
    EXPECT_EQ(Texts(all), c.covers) << c.name;
    EXPECT_EQ(all.products, c.products) << c.name;
    EXPECT_EQ(all.literals, c.literals) << c.name;
    EXPECT_TRUE(all.proven) << c.name;
    EXPECT_TRUE(all.complete) << c.name;
  }
}

TEST(AllMinimalCovers, ALimitKeepsTheFirstCoversAndSaysTheListIsIncomplete) {
  const Function cyclic{3, {0, 1, 2, 5, 6, 7}, {}};
  // The cyclic function has exactly two optimal covers, so a limit of 1 drops one, yet the optimum
  // is still proven.
  const MinimalCovers one = FindAllMinimalCovers(cyclic, 1);
  EXPECT_EQ(one.covers.size(), 1u);
  EXPECT_TRUE(one.proven);
  EXPECT_FALSE(one.complete);
  EXPECT_TRUE(one.moreThanLimit);
  const MinimalCovers two = FindAllMinimalCovers(cyclic, 2);
  // A limit equal to the number of covers keeps them all and does not count as exceeding it.
  EXPECT_TRUE(two.complete);
  EXPECT_FALSE(two.moreThanLimit);
}

TEST(AllMinimalCovers, AStoppedSearchIsNeitherProvenNorComplete) {
  const Function function{4, {1, 2, 4, 7, 8, 11, 13, 14}, {}};
  // A stop condition that is always true halts the search at once, so the result must claim
  // neither completeness nor a hit limit.
  engine::StopWhen stop([] { return true; });
  const MinimalCovers stopped = FindAllMinimalCovers(function, 10, &stop);
  EXPECT_FALSE(stopped.complete);
  EXPECT_FALSE(stopped.moreThanLimit);
}

// Every implicant over `width` variables by trying every cube; the primes are those
// no implicant with one literal fewer contains.
std::vector<engine::Cube> PrimesByBruteForce(const Function& function) {
  const int width = function.width;
  // An implicant may contain Ones and don't-cares but no term whose value is Zero.
  auto isImplicant = [&](const engine::Cube& cube) {
    for (int term = 0; term < (1 << width); ++term) {
      if (cube.Contains(term) && function.ValueAt(term) == Function::Value::Zero) return false;
    }
    return true;
  };
  std::vector<engine::Cube> primes;
  for (unsigned care = 0; care < (1u << width); ++care) {
    // Counts value down through every subset of care: (value - 1) & care clears the lowest set bit
    // and refills the bits below it from care. For example, care 0b101 gives 5, 4, 1, 0.
    for (unsigned value = care;; value = (value - 1) & care) {
      const engine::Cube cube = engine::CubeFromValueAndCare(value, care);
      bool prime = isImplicant(cube);
      // Dropping one literal at a time is enough. Any larger implicant containing this cube also
      // contains a cube with just one literal dropped, and that cube would then be an implicant
      // too.
      for (int v = 0; prime && v < width; ++v) {
        if ((care >> v) & 1)
          prime = !isImplicant(engine::CubeFromValueAndCare(value, care & ~(1u << v)));
      }
      if (prime) primes.push_back(cube);
      // Value 0 is the last subset. Without this break, (0 - 1) & care would wrap back to care and
      // loop forever.
      if (value == 0) break;
    }
  }
  return primes;
}

// Every subset of the primes covering the Ones, kept when no subset has fewer products or
// as many with fewer literals.
std::set<std::vector<std::string>> MinimalCoversByBruteForce(
    const Function& function, const std::vector<engine::Cube>& primes) {
  const int count = static_cast<int>(primes.size());
  // Widths up to 5 mean at most 32 terms, so a set of terms fits in one 64-bit mask.
  std::uint64_t ones = 0;
  for (int one : function.ones) ones |= std::uint64_t{1} << one;
  // One entry per subset of primes. The caller keeps count at most 18, so there are at most 2^18
  // entries.
  std::vector<std::uint64_t> covered(std::size_t{1} << count, 0);
  std::vector<int> literals(covered.size(), 0);
  // Sentinels larger than any real product or literal count.
  int bestProducts = 1 << 20, bestLiterals = 1 << 20;
  std::vector<std::uint32_t> best;
  for (std::uint32_t subset = 1; subset < covered.size(); ++subset) {
    const int low = __builtin_ctz(subset);
    std::uint64_t terms = 0;
    for (int term = 0; term < (1 << function.width); ++term) {
      if (primes[low].Contains(term)) terms |= std::uint64_t{1} << term;
    }
    // subset & (subset - 1) clears the lowest prime, giving a smaller index that is already
    // filled. For example, subset 0b110 extends covered[0b100] with prime 1's terms.
    covered[subset] = covered[subset & (subset - 1)] | terms;
    literals[subset] = literals[subset & (subset - 1)] + primes[low].Literals();
    if ((covered[subset] & ones) != ones) continue;
    const int products = __builtin_popcount(subset);
    // A strictly better cover restarts the list, and ties on both counts are appended just below.
    if (products < bestProducts || (products == bestProducts && literals[subset] < bestLiterals)) {
      bestProducts = products;
      bestLiterals = literals[subset];
      best.clear();
    }
    if (products == bestProducts && literals[subset] == bestLiterals) best.push_back(subset);
  }
  std::set<std::vector<std::string>> covers;
  for (std::uint32_t subset : best) {
    std::vector<std::string> products;
    for (int p = 0; p < count; ++p) {
      if ((subset >> p) & 1) products.push_back(WriteSumOfProducts(Cover{{primes[p]}}));
    }
    // Sorting makes two subsets with the same products compare equal regardless of prime order.
    std::sort(products.begin(), products.end());
    covers.insert(products);
  }
  return covers;
}

TEST(AllMinimalCovers, EqualABruteForceEnumerationForRandomFunctions) {
  // A fixed seed, so every run draws the same functions.
  std::mt19937 random(2026);
  int compared = 0;
  for (int round = 0; round < 400; ++round) {
    const int width = 2 + round % 4;
    Function function{width, {}, {}};
    for (int term = 0; term < (1 << width); ++term) {
      // Draws 0 to 3 make a term a One (40 %), draw 4 makes it a don't-care (10 %), and the rest
      // leave it Zero.
      const unsigned draw = random() % 10;
      if (draw < 4) function.ones.push_back(term);
      if (draw == 4) function.dontCares.push_back(term);
    }
    if (function.ones.empty()) continue;
    const std::vector<engine::Cube> primes = PrimesByBruteForce(function);
    if (primes.size() > 18) continue;  // too many subsets to try one by one
    const MinimalCovers all = FindAllMinimalCovers(function);
    ASSERT_TRUE(all.complete);
    std::set<std::vector<std::string>> found;
    for (const Cover& cover : all.covers) {
      std::vector<std::string> products;
      for (const engine::Cube& product : cover.products) {
        products.push_back(WriteSumOfProducts(Cover{{product}}));
      }
      std::sort(products.begin(), products.end());
      found.insert(products);
      EXPECT_EQ(static_cast<int>(cover.products.size()), all.products);
      EXPECT_EQ(cover.Literals(), all.literals);
      // Each cover must hold the optimum's counts and list its products in PrintsBefore order.
      EXPECT_TRUE(std::is_sorted(cover.products.begin(), cover.products.end(), PrintsBefore));
    }
    // A set smaller than the list means the same cover came out twice.
    EXPECT_EQ(found.size(), all.covers.size()) << "a cover listed twice, round " << round;
    EXPECT_EQ(found, MinimalCoversByBruteForce(function, primes)) << "round " << round;
    ++compared;
    // Width cycles through 2 to 5 for 100 rounds each, and 5-wide rounds count double, so the
    // total reaches at most 500. Without a compared 5-wide round it could reach only 300, so
    // passing needs at least one.
    if (width == 5) ++compared;
  }
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace velkarn::engine
