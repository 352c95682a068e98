#include "rovelin/core/cover_search.h"

#include <gtest/gtest.h>

#include <random>

#include "rovelin/core/kombinacje.h"

namespace rovelin {
namespace {

std::int64_t PrzezWyliczenie(const std::vector<std::uint64_t>& pokrywa, std::uint64_t cel,
                             std::int64_t start) {
  TKombinacje k(static_cast<int>(pokrywa.size()));
  for (std::int64_t s = start; s < k.Liczba(); ++s) {
    std::uint64_t suma = 0;
    for (int j : k.Pozycje(s)) suma |= pokrywa[j];
    if ((suma & cel) == cel) return s;
  }
  return -1;
}

TEST(SzukaniePokrycia, AgreesWithWalkingTheSelectionsInOrder) {
  std::mt19937 los(20261214);
  for (int proba = 0; proba < 400; ++proba) {
    const int p = 1 + static_cast<int>(los() % 12);
    const int cele = 1 + static_cast<int>(los() % 20);
    const int gestosc = 2 + static_cast<int>(los() % 5);
    std::vector<std::uint64_t> pokrywa(p, 0);
    for (auto& m : pokrywa)
      for (int t = 0; t < cele; ++t)
        if (los() % gestosc == 0) m |= std::uint64_t{1} << t;
    const std::uint64_t cel = (std::uint64_t{1} << cele) - 1;
    const std::int64_t liczba = (std::int64_t{1} << p) - 1;
    for (std::int64_t start :
         {std::int64_t{0}, static_cast<std::int64_t>(los() % liczba), liczba - 1}) {
      ASSERT_EQ(PierwszePokrycie(pokrywa, cel, start), PrzezWyliczenie(pokrywa, cel, start))
          << "try " << proba << " start " << start;
    }
  }
}

TEST(SzukaniePokrycia, FindsTheFirstCoverOfAChainOfFiftyCandidates) {
  // Row i is covered by candidates i and i+1: the first cover takes 0, 2, 4, ..., 48.
  std::vector<std::uint64_t> pokrywa(50, 0);
  for (int i = 0; i < 49; ++i) {
    pokrywa[i] |= std::uint64_t{1} << i;
    pokrywa[i + 1] |= std::uint64_t{1} << i;
  }
  TSzukaniePokrycia szukanie(pokrywa, (std::uint64_t{1} << 49) - 1);
  EXPECT_EQ(szukanie.Najmniejsze(), 25);
  std::vector<int> oczekiwane;
  for (int j = 0; j <= 48; j += 2) oczekiwane.push_back(j);
  EXPECT_EQ(TKombinacje(50).Pozycje(szukanie.Pierwsze()), oczekiwane);
}

TEST(SzukaniePokrycia, EdgeCases) {
  // Nothing to cover: the start itself.
  EXPECT_EQ(PierwszePokrycie({1, 2, 4}, 0, 3), 3);
  // A target nobody covers.
  EXPECT_EQ(PierwszePokrycie({1, 2}, 4, 0), -1);
  // Past the first cover of a size, the next of that size, then larger ones.
  EXPECT_EQ(PierwszePokrycie({3, 3, 3}, 3, 0), 0);
  EXPECT_EQ(PierwszePokrycie({3, 3, 3}, 3, 1), 1);
  EXPECT_EQ(PierwszePokrycie({3, 1, 2}, 3, 1), 3);  // {0, 1}: no single one from 1 on
  EXPECT_EQ(PierwszePokrycie({1, 1, 2}, 3, 0), 4);  // {0, 2}
}

}  // namespace
}  // namespace rovelin
