#include "rovelin/core/cover_search.h"

#include <gtest/gtest.h>

#include <random>

#include "rovelin/core/column_subsets.h"

namespace rovelin {
namespace {

std::int64_t ByEnumeration(const std::vector<std::uint64_t>& covers, std::uint64_t target,
                           std::int64_t start) {
  ColumnSubsets k(static_cast<int>(covers.size()));
  for (std::int64_t s = start; s < k.Count(); ++s) {
    std::uint64_t sum = 0;
    for (int j : k.Positions(s)) sum |= covers[j];
    if ((sum & target) == target) return s;
  }
  return -1;
}

TEST(CoverSearchTest, AgreesWithWalkingTheSelectionsInOrder) {
  std::mt19937 random(20261214);
  for (int attempt = 0; attempt < 400; ++attempt) {
    const int p = 1 + static_cast<int>(random() % 12);
    const int targets = 1 + static_cast<int>(random() % 20);
    const int density = 2 + static_cast<int>(random() % 5);
    std::vector<std::uint64_t> covers(p, 0);
    for (auto& m : covers)
      for (int t = 0; t < targets; ++t)
        if (random() % density == 0) m |= std::uint64_t{1} << t;
    const std::uint64_t target = (std::uint64_t{1} << targets) - 1;
    const std::int64_t count = (std::int64_t{1} << p) - 1;
    for (std::int64_t start :
         {std::int64_t{0}, static_cast<std::int64_t>(random() % count), count - 1}) {
      ASSERT_EQ(FirstCover(covers, target, start), ByEnumeration(covers, target, start))
          << "try " << attempt << " start " << start;
    }
  }
}

TEST(CoverSearchTest, FindsTheFirstCoverOfAChainOfFiftyCandidates) {
  // Row i is covered by candidates i and i+1: the first cover takes 0, 2, 4, ..., 48.
  std::vector<std::uint64_t> covers(50, 0);
  for (int i = 0; i < 49; ++i) {
    covers[i] |= std::uint64_t{1} << i;
    covers[i + 1] |= std::uint64_t{1} << i;
  }
  CoverSearch search(covers, (std::uint64_t{1} << 49) - 1);
  EXPECT_EQ(search.SmallestSize(), 25);
  std::vector<int> expected;
  for (int j = 0; j <= 48; j += 2) expected.push_back(j);
  EXPECT_EQ(ColumnSubsets(50).Positions(search.First()), expected);
}

TEST(CoverSearchTest, EdgeCases) {
  // Nothing to cover: the start itself.
  EXPECT_EQ(FirstCover({1, 2, 4}, 0, 3), 3);
  // A target nobody covers.
  EXPECT_EQ(FirstCover({1, 2}, 4, 0), -1);
  // Past the first cover of a size, the next of that size, then larger ones.
  EXPECT_EQ(FirstCover({3, 3, 3}, 3, 0), 0);
  EXPECT_EQ(FirstCover({3, 3, 3}, 3, 1), 1);
  EXPECT_EQ(FirstCover({3, 1, 2}, 3, 1), 3);  // {0, 1}: no single one from 1 on
  EXPECT_EQ(FirstCover({1, 1, 2}, 3, 0), 4);  // {0, 2}
}

}  // namespace
}  // namespace rovelin
