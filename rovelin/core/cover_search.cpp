#include "rovelin/core/cover_search.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "rovelin/core/kombinacje.h"

namespace rovelin {

namespace {

constexpr int Niemozliwe = 1 << 20;

std::uint64_t Bit(int j) { return std::uint64_t{1} << j; }

// Bits set, inline: without a popcount instruction std::popcount is a library call.
int Ile(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace

TSzukaniePokrycia::TSzukaniePokrycia(std::vector<std::uint64_t> pokrywa, std::uint64_t cel)
    : pokrywa_(std::move(pokrywa)), cel_(cel), p_(static_cast<int>(pokrywa_.size())) {
  if (p_ > TKombinacje::MaksKolumn) throw std::out_of_range("too many candidates");
  kandydaci_.assign(64, 0);
  for (int j = 0; j < p_; ++j)
    for (int t = 0; t < 64; ++t)
      if ((pokrywa_[j] >> t) & 1U) kandydaci_[t] |= Bit(j);
  for (int t = 0; t < 64; ++t)
    if ((cel_ >> t) & 1U) cele_.push_back(t);
  std::stable_sort(cele_.begin(), cele_.end(),
                   [&](int a, int b) { return Ile(kandydaci_[a]) < Ile(kandydaci_[b]); });
  odPozycji_.assign(p_ + 1, 0);
  for (int c = p_ - 1; c >= 0; --c) odPozycji_[c] = odPozycji_[c + 1] | Bit(c);
}

int TSzukaniePokrycia::Ograniczenie(std::uint64_t zostalo, std::uint64_t dozwolone) const {
  std::uint64_t uzyte = 0;
  int licznik = 0;
  for (int t : cele_) {
    if (!((zostalo >> t) & 1U)) continue;
    std::uint64_t mozliwe = kandydaci_[t] & dozwolone;
    if (mozliwe == 0) return Niemozliwe;
    if ((mozliwe & uzyte) == 0) {
      uzyte |= mozliwe;
      ++licznik;
    }
  }
  return licznik;
}

void TSzukaniePokrycia::Minimum(std::uint64_t zostalo, std::uint64_t dozwolone, int glebokosc) {
  if (zostalo == 0) {
    najlepsze_ = std::min(najlepsze_, glebokosc);
    return;
  }
  if (glebokosc + Ograniczenie(zostalo, dozwolone) >= najlepsze_) return;
  int wybrany = -1;
  int ile = Niemozliwe;
  for (int t : cele_) {
    if (!((zostalo >> t) & 1U)) continue;
    int n = Ile(kandydaci_[t] & dozwolone);
    if (n < ile) {
      ile = n;
      wybrany = t;
    }
  }
  std::uint64_t galezie = kandydaci_[wybrany] & dozwolone;
  while (galezie != 0) {
    int j = std::countr_zero(galezie);
    galezie &= galezie - 1;
    Minimum(zostalo & ~pokrywa_[j], dozwolone, glebokosc + 1);
    // Every cover holding j has been seen; the other branches go without it.
    dozwolone &= ~Bit(j);
    if (glebokosc + 1 >= najlepsze_) return;
  }
}

int TSzukaniePokrycia::Najmniejsze() {
  if (minimum_ != -2) return minimum_;
  const std::uint64_t wszyscy = odPozycji_[0];
  if (Ograniczenie(cel_, wszyscy) >= Niemozliwe) return minimum_ = -1;
  // A greedy cover gives the first bound to beat.
  std::uint64_t zostalo = cel_;
  int zachlanne = 0;
  while (zostalo != 0) {
    int najlepszy = 0;
    int ile = -1;
    for (int j = 0; j < p_; ++j) {
      int n = Ile(pokrywa_[j] & zostalo);
      if (n > ile) {
        ile = n;
        najlepszy = j;
      }
    }
    zostalo &= ~pokrywa_[najlepszy];
    ++zachlanne;
  }
  najlepsze_ = zachlanne;
  Minimum(cel_, wszyscy, 0);
  return minimum_ = najlepsze_;
}

bool TSzukaniePokrycia::Leksykograficznie(int glebokosc, int od, std::uint64_t zostalo,
                                          bool scisle) {
  const int r = k_ - glebokosc;
  if (r == 0) return zostalo == 0;
  int c = scisle ? std::max(od, start_[glebokosc]) : od;
  for (; c <= p_ - r; ++c) {
    // Targets that no candidate from c on covers end this level.
    if (Ograniczenie(zostalo, odPozycji_[c]) >= Niemozliwe) return false;
    std::uint64_t dalej = zostalo & ~pokrywa_[c];
    if (r == 1 ? dalej != 0 : Ograniczenie(dalej, odPozycji_[c + 1]) > r - 1) continue;
    wybrane_[glebokosc] = c;
    if (Leksykograficznie(glebokosc + 1, c + 1, dalej, scisle && c == start_[glebokosc]))
      return true;
  }
  return false;
}

std::int64_t TSzukaniePokrycia::Pierwsze(std::int64_t start) {
  TKombinacje kombinacje(p_);
  if (start < 0 || start >= kombinacje.Liczba()) return -1;
  const int minimum = Najmniejsze();
  if (minimum < 0) return -1;
  start_ = kombinacje.Pozycje(start);
  bool scisle = true;
  k_ = static_cast<int>(start_.size());
  if (k_ < minimum) {
    k_ = minimum;
    scisle = false;
  }
  for (; k_ <= p_; ++k_, scisle = false) {
    wybrane_.assign(k_, 0);
    if (Leksykograficznie(0, 0, cel_, scisle)) return kombinacje.IndeksPozycji(wybrane_);
  }
  return -1;
}

std::int64_t PierwszePokrycie(const std::vector<std::uint64_t>& pokrywa, std::uint64_t cel,
                              std::int64_t start) {
  return TSzukaniePokrycia(pokrywa, cel).Pierwsze(start);
}

}  // namespace rovelin
