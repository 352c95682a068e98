/*
 * Row helpers over Tablica's rows of 32-bit cells. They give a row's digit text and binary value,
 * set a row from a value, and fill both data tables at random without repeats. They also find the
 * first repeated row.
 */
#include "rovelin/core/Tablice.h"

namespace rovelin {

std::string WierszJakoTekst(const Tablica& t, int wiersz) {
  std::string tekst;
  for (std::int32_t komorka : t[wiersz]) tekst += std::to_string(komorka);
  return tekst;
}

std::string LosujWiersz(Tablica& t, int wiersz, std::mt19937& los) {
  std::uniform_int_distribution<int> bit(0, 1);
  // Each cell is drawn independently as 0 or 1.
  for (std::int32_t& komorka : t[wiersz]) komorka = bit(los);
  return WierszJakoTekst(t, wiersz);
}

void LosujDane(Zmienne& z, std::uint32_t ziarno) {
  std::mt19937 los(ziarno);
  for (int i = 0; i <= z.OstatniJedynkowy; ++i) {
    // A row is redrawn until it differs from every earlier ones row; this loop only ends because
    // the header requires m1 + m0 <= 2^n, e.g. at most 4 rows for n = 2.
    for (;;) {
      std::string tekst = LosujWiersz(z.WierszeJedynkowe, i, los);
      bool nowy = true;
      for (int j = 0; j < i && nowy; ++j) nowy = tekst != WierszJakoTekst(z.WierszeJedynkowe, j);
      if (nowy) break;
    }
  }
  for (int i = 0; i <= z.OstatniZerowy; ++i) {
    for (;;) {
      std::string tekst = LosujWiersz(z.WierszeZerowe, i, los);
      bool nowy = true;
      for (int j = 0; j < i && nowy; ++j) nowy = tekst != WierszJakoTekst(z.WierszeZerowe, j);
      // Zeros rows must also differ from every ones row, so no row appears in both tables.
      for (int j = 0; j <= z.OstatniJedynkowy && nowy; ++j)
        nowy = tekst != WierszJakoTekst(z.WierszeJedynkowe, j);
      if (nowy) break;
    }
  }
}

std::int32_t WartoscWiersza(const Tablica& t, int wiersz) {
  std::int32_t wartosc = 0;
  // Cells 1,0,1 give ((0·2+1)·2+0)·2+1 = 5; any cell other than 1 counts as 0.
  for (std::int32_t komorka : t[wiersz]) wartosc = wartosc * 2 + (komorka == 1 ? 1 : 0);
  return wartosc;
}

void UstawWiersz(Tablica& t, int wiersz, std::int64_t wartosc) {
  auto& w = t[wiersz];
  const int n = static_cast<int>(w.size());
  for (int c = 0; c < n; ++c) {
    // For n = 3 and value 5: weight 4 sets 1 (1 left), weight 2 sets 0, weight 1 sets 1, giving
    // 101.
    std::int64_t waga = std::int64_t{1} << (n - 1 - c);
    if (wartosc < waga) {
      w[c] = 0;
    } else {
      w[c] = 1;
      wartosc -= waga;
    }
  }
}

int ZnajdzPowtorzenie(const Zmienne& z) {
  const int m1 = z.m1();
  // The index of the later row of the first repeated pair is returned; that index is never 0, so 0
  // can mean no repeat.
  for (int i = 0; i < m1; ++i)
    for (int j = 0; j < i; ++j)
      if (z.WierszeJedynkowe[i] == z.WierszeJedynkowe[j]) return i;
  for (int i = 0; i < z.m0(); ++i) {
    for (int j = 0; j < i; ++j)
      if (z.WierszeZerowe[i] == z.WierszeZerowe[j]) return m1 + i;
    for (int k = 0; k < m1; ++k)
      if (z.WierszeZerowe[i] == z.WierszeJedynkowe[k]) return m1 + i;
  }
  return 0;
}

// The last column's index L is passed, so L + 1 columns are selected.
void GenerujKombinacje(int ostatni, TKombinacje& t) { t.Ustaw(ostatni + 1); }

void Wyzeruj(Tablica& t) {
  for (auto& wiersz : t)
    for (std::int32_t& komorka : wiersz) komorka = 0;
}

}  // namespace rovelin
