/*
 * Numbers the nonempty subsets of p columns: size 1 first, then size 2 and so on, each size in
 * lexicographic order. It converts between that index, a position list, a bit mask and a 0/1
 * string. For p=3 the order is {0},{1},{2},{0,1},{0,2},{1,2},{0,1,2}.
 */
#include "rovelin/core/kombinacje.h"

#include <array>
#include <stdexcept>

namespace rovelin {

namespace {

// Pascal's triangle up to 64; every value used here stays below 2^62.
const std::array<std::array<std::int64_t, 65>, 65>& Trojkat() {
  // Built once on first use; for k=m the term t[m-1][m] is taken as 0.
  static const auto trojkat = [] {
    std::array<std::array<std::int64_t, 65>, 65> t{};
    for (int m = 0; m <= 64; ++m) {
      t[m][0] = 1;
      for (int k = 1; k <= m; ++k) t[m][k] = t[m - 1][k - 1] + (k < m ? t[m - 1][k] : 0);
    }
    return t;
  }();
  return trojkat;
}

}  // namespace

std::int64_t TKombinacje::Dwumian(int m, int k) {
  if (k < 0 || m < 0 || k > m) return 0;
  return Trojkat()[m][k];
}

void TKombinacje::Ustaw(int kolumny) {
  if (kolumny < 0 || kolumny > MaksKolumn) throw std::out_of_range("column count out of range");
  p_ = kolumny;
}

std::int64_t TKombinacje::Liczba() const { return p_ == 0 ? 0 : (std::int64_t{1} << p_) - 1; }

std::vector<int> TKombinacje::Pozycje(std::int64_t s) const {
  if (s < 0 || s >= Liczba()) throw std::out_of_range("selection index out of range");
  int k = 1;
  // For p=3 and s=4, the three singletons leave rank 1 among pairs. Column 0 heads C(2,1)=2 pairs,
  // so it is taken. Column 1 heads C(1,0)=1 and is skipped, leaving rank 0. Column 2 is taken,
  // giving {0,2}.
  while (s >= Dwumian(p_, k)) {
    s -= Dwumian(p_, k);
    ++k;
  }
  // s is now the rank of the k-subset among those of its size, in lexicographic order.
  std::vector<int> pozycje;
  int c = 0;
  for (int zostalo = k; zostalo > 0; ++c) {
    std::int64_t zTym = Dwumian(p_ - 1 - c, zostalo - 1);
    if (s < zTym) {
      pozycje.push_back(c);
      --zostalo;
    } else {
      s -= zTym;
    }
  }
  return pozycje;
}

std::int64_t TKombinacje::IndeksPozycji(const std::vector<int>& pozycje) const {
  int k = static_cast<int>(pozycje.size());
  if (k == 0 || k > p_) throw std::out_of_range("selection size out of range");
  std::int64_t s = 0;
  // The inverse of Pozycje: {0,2} with p=3 gives the 3 singletons plus the one pair passed over at
  // column 1, so 4. Positions must rise strictly and stay below p.
  for (int i = 1; i < k; ++i) s += Dwumian(p_, i);
  int c = 0;
  for (int i = 0; i < k; ++i) {
    if (pozycje[i] < c || pozycje[i] >= p_)
      throw std::out_of_range("selection positions out of order");
    for (; c < pozycje[i]; ++c) s += Dwumian(p_ - 1 - c, k - 1 - i);
    c = pozycje[i] + 1;
  }
  return s;
}

std::uint64_t TKombinacje::Maska(std::int64_t s) const {
  std::uint64_t maska = 0;
  // Column 0 is the highest bit, so s=4 with p=3 gives 0b101.
  for (int c : Pozycje(s)) maska |= std::uint64_t{1} << (p_ - 1 - c);
  return maska;
}

std::int64_t TKombinacje::Indeks(std::uint64_t maska) const {
  std::vector<int> pozycje;
  for (int c = 0; c < p_; ++c)
    if ((maska >> (p_ - 1 - c)) & 1U) pozycje.push_back(c);
  return IndeksPozycji(pozycje);
}

std::string TKombinacje::Tekst(std::int64_t s) const {
  std::string tekst(p_, '0');
  for (int c : Pozycje(s)) tekst[c] = '1';
  return tekst;
}

std::int64_t TKombinacje::IndeksTekstu(const std::string& tekst) const {
  if (static_cast<int>(tekst.size()) != p_) return -1;
  std::vector<int> pozycje;
  for (int c = 0; c < p_; ++c) {
    if (tekst[c] == '1')
      pozycje.push_back(c);
    else if (tekst[c] != '0')
      return -1;
  }
  if (pozycje.empty()) return -1;
  return IndeksPozycji(pozycje);
}

}  // namespace rovelin
