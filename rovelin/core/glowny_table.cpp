/*
 * Carries out the top-level table actions: building a table of n columns, m1 ones rows and m0
 * zeros rows, filling it with random data, and clearing shown results. UtworzTabele replaces the
 * grid and both lists. WyczyscWyniki puts the notes, implicant table, lists and colours back to
 * their fresh state and marks the table clean. It and KoloryPoczatkowe need a grid to exist.
 */
#include <cstdint>

#include "rovelin/core/Glowny.h"
#include "rovelin/core/Tablice.h"
#include "rovelin/core/teksty.h"

namespace rovelin {

Glowny::Glowny(platform::Ui& ui, platform::Clock& zegar, TSterowanie& okno)
    : ui_(ui), zegar_(zegar), okno_(okno) {}

Glowny::~Glowny() = default;

// Zeros rows give way first, then ones rows, never below one each, until both fit in the 2^n
// distinct rows. For n=2, m1=3, m0=3 this gives m0=1 and m1=3.
Glowny::Wymiary Glowny::OgraniczWymiary(int n, int m1, int m0) {
  const std::int64_t wierszy = std::int64_t{1} << n;
  while (wierszy < m1 + m0 && m0 > 1) --m0;
  while (wierszy < m1 + m0 && m1 > 1) --m1;
  return {n, m1, m0};
}

Glowny::Wymiary Glowny::UtworzTabele(int n, int m1, int m0) {
  Stan = 0;
  TrybCichy = false;
  Komentuj("");
  const Wymiary w = OgraniczWymiary(n, m1, m0);
  Kratka.reset();
  Implikanty.reset();
  Pokrywanie.reset();
  Kratka = std::make_unique<TKratka>(*this, w.n, w.m0, w.m1);
  // Must follow the TKratka constructor, because that constructor sets OstatniJedynkowy, which the
  // new TPokrywanie takes.
  NoweListy();
  TabelaCzysta = true;
  Kombinacje.Ustaw(w.n);
  Wymiaruj(WierszeJedynkowe, w.m1, w.n);
  Wymiaruj(WierszeZerowe, w.m0, w.n);
  Wymiaruj(TablicaImplikantow, w.m1, 3);
  return w;
}

void Glowny::LosujClick() {
  if (!Kratka) {
    ui_.MessageBox(teksty::BrakTabeli, teksty::Blad, platform::Icon::Error, platform::Buttons::Ok);
    return;
  }
  Losuj(static_cast<std::uint32_t>(zegar_.Milliseconds()));
}

void Glowny::Losuj(std::uint32_t ziarno) {
  WyczyscWyniki();
  LosujDane(*this, ziarno);
  Kratka->Pokaz();
  KoloryPoczatkowe();
}

void Glowny::WyczyscOpisy() {
  if (Kratka)
    for (auto& uwaga : Kratka->UwagiWierszy) uwaga.Caption.clear();
  Komentuj("");
}

void Glowny::KoloryPoczatkowe() {
  Kratka->WlaczZera(true);
  Kratka->KolorujJedynki(paleta::Jedynki);
  Kratka->KolorujZera(paleta::Zera);
  Kratka->KolorujPola(paleta::Bialy);
}

void Glowny::WyczyscWyniki() {
  ZerujZnaczniki();
  WyczyscOpisy();
  Wyzeruj(TablicaImplikantow);
  NoweListy();
  TabelaCzysta = true;
  KoloryPoczatkowe();
}

void Glowny::Dostepnosc(bool wlaczone) {
  if (Kratka) Kratka->Dostepnosc(wlaczone);
  okno_.DostepnoscNarzedzi(wlaczone);
}

void Glowny::ZerujZnaczniki() {
  if (Kratka)
    for (auto& uwaga : Kratka->UwagiWierszy) uwaga.Znacznik = 0;
}

bool Glowny::WszystkieOznaczone() const {
  for (const auto& uwaga : Kratka->UwagiWierszy)
    if (uwaga.Znacznik != 1) return false;
  return true;
}

void Glowny::NoweListy() {
  Implikanty = std::make_unique<TImplikanty>(*this);
  Pokrywanie = std::make_unique<TPokrywanie>(OstatniJedynkowy);
}

void Glowny::FormClose() {
  PrzerwijCzekanie = true;
  TrybSpowolniony = false;
  TrybCichy = true;
  okno_.UstawWcisniety(Przycisk::Dzialaj, true);
}

void Glowny::ScrollBoxClick() {
  // Acts only when results are shown, no mode is running (Stan 0) and a grid is present.
  if (!TabelaCzysta && Stan == 0 && Kratka) WyczyscWyniki();
}

}  // namespace rovelin
