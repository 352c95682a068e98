#include "rovelin/core/term.h"

namespace rovelin {

bool Pochlania(const Zmienne& z, int r, std::int64_t s, const Tablica& t, int w) {
  const std::uint64_t wybor = z.Kombinacje.Maska(s);
  return ((MaskaWiersza(z.WierszeJedynkowe, r) ^ MaskaWiersza(t, w)) & wybor) == 0;
}

std::string TekstImplikantu(const Zmienne& z, int r, std::int64_t s) {
  const int n = z.n();
  std::string tekst;
  for (int c : z.Kombinacje.Pozycje(s)) {
    tekst += z.WierszeJedynkowe[r][c] == 1 ? " X" : "~X";
    tekst += std::to_string(n - 1 - c);
  }
  return tekst;
}

std::uint64_t MaskaWiersza(const Tablica& t, int wiersz) {
  std::uint64_t maska = 0;
  for (std::int32_t komorka : t[wiersz]) maska = (maska << 1) | (komorka == 1 ? 1U : 0U);
  return maska;
}

}  // namespace rovelin
