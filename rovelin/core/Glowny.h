#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "rovelin/core/implikanty.h"
#include "rovelin/core/kratka_model.h"
#include "rovelin/core/pokrywanie.h"
#include "rovelin/core/sterowanie.h"
#include "rovelin/core/zmienne.h"

namespace rovelin {

// The program's state and the runs its window starts: the shared tables (inherited),
// the state of the main window's unit, the table view's model, the implicant list and
// the coverage lists, the implicant search with its pacing and the reduction.
//
// A run executes inside the click handler of a run button. It talks to the window
// through TSterowanie (buttons, tempo, commentary) and the platform Ui (events, sleep,
// messages); presses of the run buttons during a run arrive through Ui::ProcessEvents
// as calls of DzialajClick, and only steer the pacing.
class Glowny : public Zmienne {
 public:
  Glowny(platform::Ui& ui, platform::Clock& zegar, TSterowanie& okno);
  ~Glowny();
  Glowny(const Glowny&) = delete;
  Glowny& operator=(const Glowny&) = delete;

  int MinimalnaLiczba = 0;
  int Bledy = 0;
  int Podpowiedzi = 0;
  int LiczbaImplikantow = 0;
  bool TrybSpowolniony = false;
  bool PrzerwijCzekanie = false;
  bool TrybCichy = false;
  bool Wczytywanie = false;
  std::unique_ptr<TKratka> Kratka;
  std::unique_ptr<TImplikanty> Implikanty;
  std::unique_ptr<TPokrywanie> Pokrywanie;

  // Dimensions held so that all rows can differ: m0, then m1, shrink until
  // m1 + m0 <= 2^n (never below 1).
  struct Wymiary {
    int n, m1, m0;
  };
  static Wymiary OgraniczWymiary(int n, int m1, int m0);
  // The table creation of "Tworzenie tabeli": returns the dimensions actually created.
  Wymiary UtworzTabele(int n, int m1, int m0);
  // "Losowanie danych": random rows, seeded from the clock (or the given seed).
  void LosujClick();
  void Losuj(std::uint32_t ziarno);

  void WyczyscOpisy();
  void KoloryPoczatkowe();
  void WyczyscWyniki();
  void Dostepnosc(bool wlaczone);
  void ZerujZnaczniki();
  bool WszystkieOznaczone() const;
  // Frees and creates the implicant list and the coverage lists.
  void NoweListy();
  // The run's part of closing the window: a run in progress finishes at once, silently.
  void FormClose();
  // A click on the empty table area clears a shown result while no run is in progress.
  void ScrollBoxClick();

  // The run.
  void DzialajClick(Przycisk sender);
  bool SprawdzDane();
  // Step 2 of DzialajClick after the data check: prepare, search, reduce, restore.
  void Bieg();
  void SzukajImplikantow();
  void DopiszImplikant(int i, std::int64_t s);
  bool WierszPokryty(int w) const;
  void ZaznaczWiersz(int w, int k);
  void Czekaj(int tempo);
  void CzekajNaKontynuacje();
  bool ZadenDown() const;
  void Komentuj(const std::string& tekst);

  // The reduction.
  void Redukcja();
  void PokazWybor(bool pokaz);

 private:
  bool S() const { return TrybSpowolniony; }
  bool B(Przycisk b) const { return okno_.Wcisniety(b); }
  bool B1() const { return B(Przycisk::SpeedButton1); }
  bool B2() const { return B(Przycisk::SpeedButton2); }
  bool B3() const { return B(Przycisk::SpeedButton3); }
  bool B4() const { return B(Przycisk::SpeedButton4); }
  bool B0() const { return B(Przycisk::Dzialaj); }
  bool None() const { return ZadenDown(); }
  void PodniesWszystkie();
  void Pauza();  // the reduction's pause: tempo, then a wait under B1 or B4

  // Search helpers.
  bool SprawdzTerm(int i, std::int64_t s);
  std::int64_t PierwszyDobry(int i, std::int64_t s) const;
  void PokazSprawdzenie(int i, std::int64_t s, int k);
  void PokazKonflikt(int i, std::int64_t s, int k);
  // Reduction helpers.
  std::int64_t PierwszyWybor(const std::vector<int>& kandydaci, std::uint64_t niepokryte,
                             std::int64_t q) const;
  void UstawWybor(const std::vector<int>& kandydaci, std::int64_t q);

  platform::Ui& ui_;
  platform::Clock& zegar_;
  TSterowanie& okno_;
  std::vector<std::uint64_t> maskiJedynek_;
  std::vector<std::uint64_t> maskiZer_;
};

}  // namespace rovelin
