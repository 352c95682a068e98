#pragma once

#include <cstdint>
#include <vector>

namespace rovelin {

// The first covering selection in the order of TKombinacje, found without walking
// the selections one by one.
//
// Candidate j (column j of the selections) covers the targets in pokrywa[j], a mask
// over at most 64 targets. A selection covers when the union of its candidates holds
// every target of `cel`. The same question is asked by the implicant search (the
// columns of a term, each excluding the zeros rows that differ from the ones row in
// that column) and by the reduction (the candidate implicants, each covering ones rows).
//
// The minimum size comes from a branch and bound on the target with the fewest
// candidates; the first selection of that size, in lexicographic order, from a depth
// first walk in that order. Both prune with a lower bound: the count of pending
// targets whose candidate sets are pairwise disjoint, each needing a pick of its own.
class TSzukaniePokrycia {
 public:
  TSzukaniePokrycia(std::vector<std::uint64_t> pokrywa, std::uint64_t cel);

  // The smallest number of candidates that covers, -1 when none does.
  int Najmniejsze();
  // The index of the first covering selection at or after `start`, -1 when none.
  std::int64_t Pierwsze(std::int64_t start = 0);

 private:
  int Ograniczenie(std::uint64_t zostalo, std::uint64_t dozwolone) const;
  void Minimum(std::uint64_t zostalo, std::uint64_t dozwolone, int glebokosc);
  bool Leksykograficznie(int glebokosc, int od, std::uint64_t zostalo, bool scisle);

  std::vector<std::uint64_t> pokrywa_;
  std::uint64_t cel_;
  int p_;
  std::vector<int> cele_;                 // targets, those with fewest candidates first
  std::vector<std::uint64_t> kandydaci_;  // per target, the candidates that cover it
  std::vector<std::uint64_t> odPozycji_;  // candidates j >= c
  int najlepsze_ = 0;
  int minimum_ = -2;  // not yet computed
  int k_ = 0;
  std::vector<int> start_;
  std::vector<int> wybrane_;
};

// Shorthand: the first covering selection at or after `start`, -1 when none.
std::int64_t PierwszePokrycie(const std::vector<std::uint64_t>& pokrywa, std::uint64_t cel,
                              std::int64_t start = 0);

}  // namespace rovelin
