#include "rovelin/core/Glowny.h"
#include "rovelin/core/Tablice.h"
#include "rovelin/core/cover_search.h"
#include "rovelin/core/teksty.h"

namespace rovelin {

void Glowny::PokazWybor(bool pokaz) {
  if (pokaz) Kratka->KolorujJedynki(paleta::clBtnFace);
  for (const TImplikant& pozycja : Implikanty->Pozycje()) {
    const int k = pozycja.Numer;
    if (pozycja.Wybrany) {
      for (int w = 0; w < m1(); ++w) {
        if (!Pokrywanie->Zawiera(w, k)) continue;
        if (pokaz) Kratka->KolorujWierszJedynek(w, paleta::Fiolet);
        Kratka->UstawZnacznik(w, 1);
      }
      if (pokaz) Implikanty->Koloruj(k, paleta::Fiolet, true);
    } else if (pokaz) {
      Implikanty->Koloruj(k, paleta::clBtnFace, false);
    }
  }
}

// Selects the candidates of subset q (in the order of the subsets of the candidates);
// essential entries stay selected and set-aside ones unselected.
void Glowny::UstawWybor(const std::vector<int>& kandydaci, std::int64_t q) {
  for (std::size_t j = 0; j < kandydaci.size(); ++j)
    Implikanty->Wybierz(kandydaci[j], KombinacjeRedukcji.Komorka(q, static_cast<int>(j)) == 1);
}

// The first subset at or after q that completes the cover of the essential implicants.
std::int64_t Glowny::PierwszyWybor(const std::vector<int>& kandydaci, std::uint64_t niepokryte,
                                   std::int64_t q) const {
  std::vector<std::uint64_t> pokrywa;
  for (int k : kandydaci) {
    std::uint64_t wiersze = 0;
    for (int w = 0; w < m1(); ++w)
      if (Pokrywanie->Zawiera(w, k)) wiersze |= std::uint64_t{1} << w;
    pokrywa.push_back(wiersze);
  }
  return PierwszePokrycie(pokrywa, niepokryte, q);
}

void Glowny::Redukcja() {
  const int P = LiczbaImplikantow;
  std::string E;
  std::string D;

  for (int k = 1; k <= P; ++k) {
    if (!Implikanty->Zasadniczy(k)) continue;
    E += std::to_string(k) + " ";
    TablicaImplikantow[k - 1][2] = -1;
    Implikanty->Wybierz(k, true);
  }
  if (S() || B1() || B4()) {
    Kratka->KolorujJedynki(paleta::clBtnFace);
    for (int w = 0; w < m1(); ++w)
      if (Pokrywanie->CoNajwyzejJeden(w)) Kratka->KolorujWierszJedynek(w, paleta::Fiolet);
    Komentuj(teksty::ZaznaczamPojedyncze + E + teksty::ZasadniczeMusza);
    Pauza();
  }

  // Rows covered by the essential implicants (the only ones with status -1 so far).
  for (int w = 0; w < m1(); ++w)
    for (int k = 1; k <= P; ++k)
      if (TablicaImplikantow[k - 1][2] == -1 && Pokrywanie->Zawiera(w, k))
        Kratka->UstawZnacznik(w, 1);

  // An implicant covering none of the rows still uncovered is set aside.
  for (int k = 1; k <= P; ++k) {
    std::int32_t& status = TablicaImplikantow[k - 1][2];
    if (status != 0) continue;
    for (int w = 0; w < m1(); ++w) {
      if (Kratka->UwagiWierszy[w].Znacznik != 0) continue;
      if (Pokrywanie->Zawiera(w, k)) {
        status = 0;
        break;
      }
      status = -1;
    }
    if (status == -1) D += std::to_string(k) + " ";
  }
  std::uint64_t niepokryte = 0;
  for (int w = 0; w < m1(); ++w)
    if (Kratka->UwagiWierszy[w].Znacznik == 0) niepokryte |= std::uint64_t{1} << w;
  if (!D.empty()) D = teksty::OdlozonePoczatek + D + teksty::OdlozoneKoniec;

  std::vector<int> kandydaci;
  for (int k = 1; k <= P; ++k)
    if (TablicaImplikantow[k - 1][2] != -1) kandydaci.push_back(k);
  const int p = static_cast<int>(kandydaci.size());

  if (S() || B1() || B4()) {
    PokazWybor(true);
    Komentuj(teksty::ZaznaczamZasadnicze + E + D);
    Pauza();
  }

  if (WszystkieOznaczone()) {
    if (Implikanty->NieWszystkieWybrane())
      Komentuj(teksty::ZredukowanyZbior + E + teksty::WystarczaJedynkowych);
    else
      Komentuj(teksty::Implikanty + E + teksty::NieMoznaZredukowac);
  } else {
    GenerujKombinacje(p - 1, KombinacjeRedukcji);
    for (std::int64_t q = 0; q < KombinacjeRedukcji.Liczba(); ++q) {
      // A subset that is neither paused at nor waited for leaves nothing on screen:
      // go straight to the first one that completes the cover.
      const bool zatrzymanie = (S() && okno_.Tempo() > 0) || B1() || B4() || None();
      if (!zatrzymanie) q = PierwszyWybor(kandydaci, niepokryte, q);
      if (q < 0) break;  // coverage lists that no subset completes: leave the choice as it is
      UstawWybor(kandydaci, q);
      ZerujZnaczniki();
      PokazWybor(false);
      E = Implikanty->NumeryWybranych();
      if (S() || B1() || B4()) {
        Komentuj(teksty::SprawdzamCzyImplikanty + E + teksty::Wystarcza);
        PokazWybor(true);
      }
      if (WszystkieOznaczone()) break;
      if (S() && !B1() && !B4()) Czekaj(okno_.Tempo());
      if (B1() || B4() || None()) CzekajNaKontynuacje();
    }
    Komentuj(teksty::ZredukowanyBezZnakow + E + teksty::WystarczaWierszy);
  }

  MinimalnaLiczba = Implikanty->LiczbaWybranych();
  if (!TrybCichy) {
    okno_.DopiszKomentarz("");
    okno_.DopiszKomentarz(teksty::FunkcjaMaPostac);
    okno_.DopiszKomentarz(Implikanty->PostacFunkcji());
    PokazWybor(true);
    Kratka->KolorujZera(paleta::clBtnFace);
  }
  TabelaCzysta = false;
  okno_.Wlacz(Przycisk::SpeedButton2, true);
  okno_.Wlacz(Przycisk::SpeedButton3, true);
}

}  // namespace rovelin
