#pragma once

#include <cstdint>
#include <vector>

#include "rovelin/core/kombinacje.h"

namespace rovelin {

// A rectangular table of integers, one inner vector per row.
using Tablica = std::vector<std::vector<std::int32_t>>;

// Sizes a table to rows x cols of zeros.
void Wymiaruj(Tablica& t, int wiersze, int kolumny);

// The shared tables and counters. Counts are held as last indices (count - 1), and
// every loop over rows or columns runs from 0 to the stored value inclusive.
struct Zmienne {
  int OstatniZerowy = -1;
  int OstatniJedynkowy = -1;
  int OstatniaKolumna = -1;
  TKombinacje Kombinacje;
  Tablica WierszeJedynkowe;
  Tablica WierszeZerowe;
  // One row per implicant found: the ones row it came from, the index of its
  // selection in Kombinacje, its status (0, or -1 once the reduction puts it aside).
  Tablica TablicaImplikantow;
  TKombinacje KombinacjeRedukcji;
  bool TabelaCzysta = true;
  // 0 idle, 1 a run, 2 to 4 the learning mode's phases.
  int Stan = 0;

  int n() const { return OstatniaKolumna + 1; }
  int m1() const { return OstatniJedynkowy + 1; }
  int m0() const { return OstatniZerowy + 1; }
};

}  // namespace rovelin
