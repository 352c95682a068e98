#include "rovelin/core/Glowny.h"

namespace rovelin {

// Sleeps in 20 ms slices until tempo * 50 ms have passed or a run button cut it short.
void Glowny::Czekaj(int tempo) {
  PrzerwijCzekanie = false;
  for (int uplynelo = 0; uplynelo < tempo * 50 && !PrzerwijCzekanie; uplynelo += 20) {
    ui_.Sleep(20);
    ui_.ProcessEvents();
  }
}

// The button pressed to continue sets the pacing from here on.
void Glowny::CzekajNaKontynuacje() {
  PodniesWszystkie();
  do {
    ui_.ProcessEvents();
  } while (ZadenDown());
}

bool Glowny::ZadenDown() const {
  for (Przycisk b : PrzyciskiBiegu)
    if (okno_.Wcisniety(b)) return false;
  return true;
}

void Glowny::Komentuj(const std::string& tekst) {
  okno_.WyczyscKomentarz();
  if (!TrybCichy) okno_.DopiszKomentarz(tekst);
}

void Glowny::PodniesWszystkie() {
  for (Przycisk b : PrzyciskiBiegu) okno_.UstawWcisniety(b, false);
}

void Glowny::Pauza() {
  if (S() && !B1() && !B4()) Czekaj(okno_.Tempo());
  if (B1() || B4()) CzekajNaKontynuacje();
}

}  // namespace rovelin
