#include "velkarn/engine/exact_cover.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "velkarn/engine/prime_implicants.h"

namespace velkarn::engine {
namespace {

CoverProblem Problem(int variableCount, std::vector<int> ones, std::vector<int> dontCares = {}) {
  CoverProblem problem{variableCount, std::move(ones), std::move(dontCares), {}};
  problem.primes = *PrimeImplicants(variableCount, problem.ones, problem.dontCares);
  return problem;
}

// The search of a run stopped once `stop` answers true.
ExactCover SearchUntil(const CoverProblem& problem, std::function<bool()> stop) {
  engine::StopWhen progress(std::move(stop));
  return FindExactCover(problem, &progress);
}

// Each term covers no Zero, and together they cover every One.
void ExpectCoversExactly(const CoverProblem& problem, const ExactCover& cover) {
  std::vector<char> kind(std::size_t{1} << problem.variableCount, 0);
  for (int one : problem.ones) kind[one] = 1;
  for (int dontCare : problem.dontCares) kind[dontCare] = 2;
  for (int m = 0; m < static_cast<int>(kind.size()); ++m) {
    bool covered = false;
    for (const engine::Cube& term : cover.terms) covered = covered || term.Contains(m);
    if (kind[m] == 1) {
      EXPECT_TRUE(covered) << "One " << m;
    } else if (kind[m] == 0) {
      EXPECT_FALSE(covered) << "Zero " << m;
    }
  }
  ASSERT_EQ(cover.chosen.size(), cover.terms.size());
  for (std::size_t i = 0; i < cover.terms.size(); ++i) {
    EXPECT_EQ(cover.terms[i], problem.primes[cover.chosen[i]]);
  }
}

struct KnownMinimum {
  const char* name;
  int variableCount;
  std::vector<int> ones, dontCares;
  int products, literals;
};

TEST(ExactCover, SmallFunctionsReachTheirKnownMinimum) {
  const KnownMinimum cases[] = {
      // Six primes of two literals in a ring, each One in two of them: any three
      // alternate ones cover it, no two do.
      {"cyclic x2'x1' x1x0'...", 3, {0, 1, 2, 5, 6, 7}, {}, 3, 6},
      // Symmetric: one or two of three variables set; the same ring.
      {"symmetric S12 of three", 3, {1, 2, 3, 4, 5, 6}, {}, 3, 6},
      {"majority of three", 3, {3, 5, 6, 7}, {}, 3, 6},
      {"parity of four", 4, {1, 2, 4, 7, 8, 11, 13, 14}, {}, 8, 32},
      {"two halves", 2, {0, 1, 2}, {}, 2, 2},
      {"Don't cares widen x0", 3, {1, 3}, {5, 7}, 1, 1},
      {"one minterm", 3, {5}, {}, 1, 3},
      {"constant one", 2, {0, 1, 2, 3}, {}, 1, 0},
      {"constant one with a Don't care", 1, {0}, {1}, 1, 0},
      {"no Ones", 3, {}, {2, 4}, 0, 0},
      // ~x2~x0 + x2x0, each wider by a Don't care.
      {"two cubes through Don't cares", 4, {0, 2, 5, 7, 8, 10, 13, 15}, {1, 9}, 2, 4},
  };
  for (const KnownMinimum& known : cases) {
    SCOPED_TRACE(known.name);
    const CoverProblem problem = Problem(known.variableCount, known.ones, known.dontCares);
    const ExactCover cover = FindExactCover(problem);
    EXPECT_EQ(cover.products, known.products);
    EXPECT_EQ(cover.literals, known.literals);
    EXPECT_TRUE(cover.proven);
    EXPECT_EQ(cover.lowerBound, cover.products);
    ExpectCoversExactly(problem, cover);
  }
}

TEST(ExactCover, TermsComeLargestFirstThenByVariables) {
  // x2 + x1 + ~x1x0 over three variables, given in another order.
  CoverProblem problem{3, {1, 2, 3, 4, 5, 6, 7}, {}, {}};
  problem.primes = {{0b001, 0b001}, {0b100, 0b100}, {0b010, 0b010}};
  const ExactCover cover = FindExactCover(problem);
  EXPECT_EQ(cover.chosen, (std::vector<int>{1, 2, 0}));
  problem.primes = {{0b001, 0b011}, {0b010, 0b010}, {0b100, 0b100}};
  EXPECT_EQ(FindExactCover(problem).chosen, (std::vector<int>{2, 1, 0}));
}

TEST(ExactCover, AOneOutsideEveryPrimeIsRefused) {
  CoverProblem problem{2, {0, 3}, {}, {{0, 3}}};
  EXPECT_THROW(FindExactCover(problem), std::invalid_argument);
}

// The fewest products, then the fewest literals, over every subset of the primes
// that covers the Ones; subsets are tried by size, smallest first.
struct BruteMinimum {
  int products = -1;
  int literals = 0;
};

BruteMinimum BruteForce(const CoverProblem& problem) {
  std::uint64_t ones = 0;
  for (int one : problem.ones) ones |= std::uint64_t{1} << one;
  std::vector<std::uint64_t> inside;
  for (const engine::Cube& prime : problem.primes) {
    std::uint64_t set = 0;
    for (int m = 0; m < (1 << problem.variableCount); ++m) {
      if (prime.Contains(m)) set |= std::uint64_t{1} << m;
    }
    inside.push_back(set & ones);
  }
  BruteMinimum best;
  const int count = static_cast<int>(problem.primes.size());
  for (int size = 0; size <= count && best.products < 0; ++size) {
    std::vector<int> pick(size);
    // Every combination of `size` primes, in lexicographic order.
    auto search = [&](auto&& self, int depth, int from, std::uint64_t covered, int literals) {
      if (depth == size) {
        if (covered == ones && (best.products < 0 || literals < best.literals)) {
          best = {size, literals};
        }
        return;
      }
      for (int p = from; p <= count - (size - depth); ++p) {
        self(self, depth + 1, p + 1, covered | inside[p], literals + problem.primes[p].Literals());
      }
    };
    search(search, 0, 0, 0, 0);
  }
  return best;
}

TEST(ExactCover, RandomFunctionsMatchABruteForceOverSubsetsOfPrimes) {
  std::mt19937 random(20261214);
  int tested = 0, withSixVariables = 0;
  while (tested < 300) {
    const int n = 1 + static_cast<int>(random() % 6);
    const int onePercent = 5 + static_cast<int>(random() % 90);
    const int dontCarePercent = static_cast<int>(random() % 30);
    std::vector<int> ones, dontCares;
    for (int m = 0; m < (1 << n); ++m) {
      const int roll = static_cast<int>(random() % 100);
      if (roll < onePercent) {
        ones.push_back(m);
      } else if (roll < onePercent + dontCarePercent) {
        dontCares.push_back(m);
      }
    }
    const CoverProblem problem = Problem(n, ones, dontCares);
    if (problem.primes.size() > 18) continue;
    ++tested;
    withSixVariables += n == 6;
    SCOPED_TRACE("case " + std::to_string(tested) + ", n " + std::to_string(n));
    const ExactCover cover = FindExactCover(problem);
    const BruteMinimum brute = BruteForce(problem);
    ASSERT_EQ(cover.products, brute.products);
    ASSERT_EQ(cover.literals, brute.literals);
    ASSERT_TRUE(cover.proven);
    ExpectCoversExactly(problem, cover);
  }
  EXPECT_GT(withSixVariables, 20);
}

TEST(ExactCover, AStopGivesTheBestCoverSoFarUnproven) {
  // The cyclic core needs a search; the first question stops it.
  const CoverProblem problem = Problem(3, {0, 1, 2, 5, 6, 7});
  int questions = 0;
  const ExactCover cover = SearchUntil(problem, [&] { return ++questions > 0; });
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(cover.proven);
  EXPECT_GE(cover.products, cover.lowerBound);
  EXPECT_GE(cover.lowerBound, 2);
  ExpectCoversExactly(problem, cover);
}

TEST(ExactCover, AStopAnywhereKeepsTheLowerBoundAtMostTheMinimum) {
  // Random covering problems of seven variables: every combination a One, the
  // cubes random ones of three and four literals, which cover with more
  // overlap than primes do and so need a search that raises its target
  // several times. Each is stopped at some eight questions spread over it.
  std::mt19937 random(1214);
  int searched = 0;
  for (int round = 0; round < 4; ++round) {
    CoverProblem problem{8, {}, {}, {}};
    for (int m = 0; m < 256; ++m) problem.ones.push_back(m);
    std::vector<char> covered(256, 0);
    for (int i = 0; i < 150; ++i) {
      unsigned care = 0;
      while (__builtin_popcount(care) < 4 + i % 2) care |= 1u << (random() % 8);
      const engine::Cube cube = engine::CubeFromValueAndCare(random() & care, care);
      problem.primes.push_back(cube);
      for (int m = 0; m < 256; ++m) covered[m] = covered[m] || cube.Contains(m);
    }
    for (int m = 0; m < 256; ++m) {
      if (!covered[m]) problem.primes.push_back(engine::CubeFromValueAndCare(m, 0xff));
    }
    int questions = 0;
    const ExactCover minimum = SearchUntil(problem, [&] { return ++questions < 0; });
    ASSERT_TRUE(minimum.proven);
    searched += questions > 3;
    for (int stopAt = 1; stopAt <= questions; stopAt += 1 + questions / 8) {
      SCOPED_TRACE("round " + std::to_string(round) + ", stopped at question " +
                   std::to_string(stopAt));
      int asked = 0;
      const ExactCover cover = SearchUntil(problem, [&] { return ++asked >= stopAt; });
      EXPECT_LE(cover.lowerBound, minimum.products);
      EXPECT_GE(cover.products, minimum.products);
      if (cover.products == minimum.products) {
        EXPECT_GE(cover.literals, minimum.literals);
      }
      if (cover.proven) {
        EXPECT_EQ(cover.literals, minimum.literals);
      }
      ExpectCoversExactly(problem, cover);
    }
  }
  // Most of them need a search; a strong bound may settle one at the root.
  EXPECT_GE(searched, 3);
}

// Every report has at least as many products as the bound, the products never
// rise and the bound never falls, and the last report is the result.
void ExpectReportsLeadToTheResult(const CoverProblem& problem) {
  std::vector<std::pair<int, int>> reports;
  const ExactCover cover = FindExactCover(problem, nullptr, [&](int products, int lowerBound) {
    reports.emplace_back(products, lowerBound);
  });
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_LE(reports[i].second, reports[i].first) << i;
    if (i > 0) {
      EXPECT_LE(reports[i].first, reports[i - 1].first) << i;
      EXPECT_GE(reports[i].second, reports[i - 1].second) << i;
    }
  }
  EXPECT_EQ(reports.back(), std::make_pair(cover.products, cover.lowerBound));
}

TEST(ExactCover, TheSearchReportsItsBestCoverAndBoundAsTheyChange) {
  {
    SCOPED_TRACE("two cyclic parts: the report counts the part searched first");
    // The classic cyclic function of x2..x0 where x4 = x3 = 0, and again where x4 = x3 = 1.
    const CoverProblem problem = Problem(5, {1, 2, 3, 4, 5, 6, 25, 26, 27, 28, 29, 30});
    ExpectReportsLeadToTheResult(problem);
    EXPECT_EQ(FindExactCover(problem).products, 6);
  }
  {
    SCOPED_TRACE("eight variables at random, raised through several targets");
    std::mt19937 random(15);
    std::vector<int> ones;
    for (int value = 0; value < 256; ++value) {
      if (random() % 5 != 0) ones.push_back(value);
    }
    ExpectReportsLeadToTheResult(Problem(8, ones));
  }
}

TEST(ExactCover, AStopDuringThePrimesGivesNothing) {
  engine::StopWhen stopped([] { return true; });
  EXPECT_FALSE(PrimeImplicants(3, {0, 1, 2, 5, 6, 7}, {}, &stopped).has_value());
}

}  // namespace
}  // namespace velkarn::engine
