/*
 * Runs the learning mode, in which the user repeats the method step by step against the program's
 * own answers. TrybPClick enters the mode by running the implicant search silently. It then moves
 * g.Stan through 2 (pick the next implicant's cells), 3 (mark the ones rows it covers) and 4
 * (choose a minimal set). KrokNaukiClick checks the user's answer and PodpowiedzClick gives it,
 * both dispatching on the state. Answers are read from cell colours. The expected implicant is the
 * R0/S0 entry of g.TablicaImplikantow at index g.LiczbaImplikantow.
 */
#include <bit>
#include <sstream>

#include "rovelin/core/Tablice.h"
#include "rovelin/core/okno.h"
#include "rovelin/core/teksty.h"
#include "rovelin/core/teksty_okna.h"
#include "rovelin/core/term.h"

namespace rovelin {

// A press in any state above 1 leaves the mode. Entering it needs state 0 and valid data.
void TOkno::TrybPClick() {
  if (g.Stan > 1) {
    DostepnoscTrybuNauki(true);
    g.TrybCichy = false;
    g.Stan = 0;
    UstawWcisniety(Przycisk::Dzialaj, false);
    return;
  }
  if (g.Stan != 0 || !g.SprawdzDane()) return;
  for (Przycisk b : PrzyciskiBiegu) UstawWcisniety(b, b == Przycisk::Dzialaj);
  g.TrybSpowolniony = false;
  g.ZerujZnaczniki();
  g.Dostepnosc(false);
  // Cleared so that the silent search alone fills the table that R0 and S0 read later.
  Wyzeruj(g.TablicaImplikantow);
  g.NoweListy();
  g.WyczyscOpisy();

  // The program's own answers, found silently; meanwhile the program counts as running.
  g.Stan = 1;
  g.TrybCichy = true;
  // While this flag is set, run-button presses leave the button group unchanged.
  przygotowanie_ = true;
  g.SzukajImplikantow();
  przygotowanie_ = false;
  g.TrybCichy = false;

  g.Kratka->WlaczZera(true);
  g.Dostepnosc(true);
  DostepnoscTrybuNauki(false);
  g.WyczyscOpisy();
  g.ZerujZnaczniki();
  // Every cell is set to the button face, so the user's picks stand out by colour.
  g.Kratka->KolorujJedynki(paleta::clBtnFace);
  g.Kratka->KolorujZera(paleta::clBtnFace);
  g.Komentuj(teksty::ZaznaczImplikant);
  g.LiczbaImplikantow = 0;
  g.Bledy = 0;
  g.Podpowiedzi = 0;
  g.Stan = 2;
  g.TabelaCzysta = false;
  g.NoweListy();
}

void TOkno::KrokNaukiClick() {
  switch (g.Stan) {
    case 2:
      SprawdzImplikant();
      break;
    case 3:
      SprawdzWiersze();
      break;
    case 4:
      SprawdzWybor();
      break;
    default:
      break;
  }
}

void TOkno::PodpowiedzClick() {
  // Every hint is counted, even in a state where there is nothing to give.
  ++g.Podpowiedzi;
  switch (g.Stan) {
    case 2:
      PodajImplikant();
      break;
    case 3:
      PodajWiersze();
      break;
    case 4:
      PodajWybor();
      break;
    default:
      break;
  }
}

// True shows the presentation bar and enables the row fields. False shows the learning bar instead
// and disables them.
void TOkno::DostepnoscTrybuNauki(bool wlaczone) {
  if (g.Kratka) {
    for (auto& pole : g.Kratka->PolaJedynek) pole.Enabled = wlaczone;
    for (auto& pole : g.Kratka->PolaZer) pole.Enabled = wlaczone;
  }
  ControlBarPrezentacjaVisible = wlaczone;
  ControlBarNaukaVisible = !wlaczone;
}

void TOkno::Punktacja() {
  WyczyscKomentarz();
  DopiszKomentarz(g.Implikanty->NumeryWybranych() + teksty::ToMinimalnyZbior);
  DopiszKomentarz("");
  DopiszKomentarz(teksty::FunkcjaMaPostac);
  DopiszKomentarz(g.Implikanty->PostacFunkcji());
  DopiszKomentarz("");
  DopiszKomentarz(teksty::PopelnionychBledow + std::to_string(g.Bledy));
  DopiszKomentarz(teksty::UdzielonychPodpowiedzi + std::to_string(g.Podpowiedzi));
}

// Toggles a cell of ones row w = tag / n between ones blue (in the term) and dim blue; with n = 4,
// tag 9 is row 2, column 1. Other rows go back to the face colour, so a pick stays within one row.
// If no cell of the row is left ones blue, the row is cleared and its marker reset.
void TOkno::WybierzLiteral(int tag) {
  TKratka& k = *g.Kratka;
  const int n = k.n();
  const int w = tag / n;
  g.Komentuj(teksty::ZaznaczImplikant);
  if (k.CzerwoneZera) {
    k.KolorujZera(paleta::clBtnFace);
    k.CzerwoneZera = false;
  }
  for (int a = 0; a < k.m1(); ++a) {
    for (int c = 0; c < n; ++c) {
      Kolor& kolor = k.Jedynka(a, c).Color;
      if (a != w)
        kolor = paleta::clBtnFace;
      else if (kolor == paleta::clBtnFace || kolor == paleta::Zolty || kolor == paleta::Khaki)
        kolor = paleta::JedynkiBlade;
    }
  }
  Kolor& klikniety = k.Jedynki.at(tag).Color;
  klikniety = klikniety == paleta::Jedynki ? paleta::JedynkiBlade : paleta::Jedynki;
  for (int c = 0; c < n; ++c)
    if (k.Jedynka(w, c).Color == paleta::Jedynki) return;
  k.KolorujWierszJedynek(w, paleta::clBtnFace);
  k.UstawZnacznik(w, 0);
}

// A subset with more columns in its mask gives a term with more literals.
bool TOkno::WiecejLiteralow(std::int64_t a, std::int64_t b) const {
  return std::popcount(g.Kombinacje.Maska(a)) > std::popcount(g.Kombinacje.Maska(b));
}

// A mistake is counted first and taken back only on success, so each early return costs one. M
// spells the picked cells ('1' ones blue, '0' dim blue), and w is the last row holding a pick.
void TOkno::SprawdzImplikant() {
  TKratka& k = *g.Kratka;
  ++g.Bledy;
  std::string M;
  int w = -1;
  for (int a = 0; a < k.m1(); ++a)
    for (int c = 0; c < k.n(); ++c) {
      const Kolor kolor = k.Jedynka(a, c).Color;
      if (kolor == paleta::clBtnFace) continue;
      w = a;
      M += kolor == paleta::JedynkiBlade ? '0' : '1';
    }
  if (M.empty()) {
    g.Komentuj(teksty::NieWybrano);
    return;
  }
  // A row with a note already has a covering implicant.
  if (!k.UwagiWierszy[w].Caption.empty()) {
    g.Komentuj(teksty::JuzPokryty);
    return;
  }
  // A row past the expected one is not the first uncovered row.
  if (R0() < w) {
    g.Komentuj(teksty::NiePierwszy);
    return;
  }
  // Cells chosen over more than one row, or none in ones blue, name no term at all.
  const std::int64_t s = g.Kombinacje.IndeksTekstu(M);
  if (s < 0) {
    g.Komentuj(teksty::InnaKolejnosc);
    return;
  }
  // A term that agrees with some zeros row is rejected. That row is shown red in the term's
  // columns, and CzerwoneZera lets the next pick clear it.
  for (int z = 0; z < g.m0(); ++z) {
    if (!Pochlania(g, w, s, g.WierszeZerowe, z)) continue;
    k.CzerwoneZera = true;
    k.KolorujWierszZerWyborem(z, g.Kombinacje.Maska(s), paleta::Czerwony, paleta::ZeraBlade);
    g.Komentuj(teksty::PochlaniaZero);
    return;
  }
  if (WiecejLiteralow(s, S0())) {
    g.Komentuj(teksty::ZaDuzoLiteralow);
    return;
  }
  // Even a term that rejects every zeros row must be exactly the expected subset S0.
  if (s != S0()) {
    g.Komentuj(teksty::InnaKolejnosc);
    return;
  }
  g.Komentuj(teksty::WlasciwyPochlaniane);
  g.Implikanty->Dodaj(w, s, g.LiczbaImplikantow);
  k.KolorujJedynki(paleta::clBtnFace);
  g.Stan = 3;
  --g.Bledy;
}

// Gives the expected implicant and shows its row, then moves to state 3 as a correct answer would.
void TOkno::PodajImplikant() {
  TKratka& k = *g.Kratka;
  k.KolorujZera(paleta::clBtnFace);
  g.Komentuj(teksty::WlasciwyPokrywane);
  g.Implikanty->Dodaj(R0(), S0(), g.LiczbaImplikantow);
  k.KolorujJedynki(paleta::clBtnFace);
  k.KolorujWierszJedynekWyborem(R0(), g.Kombinacje.Maska(S0()), paleta::Jedynki,
                                paleta::JedynkiBlade);
  g.Stan = 3;
}

void TOkno::OznaczWiersz(int tag) {
  TKratka& k = *g.Kratka;
  const int w = tag / k.n();
  const int L = g.LiczbaImplikantow;
  g.Komentuj(teksty::ZaznaczWiersze);
  const Kolor kolor = k.Jedynki.at(tag).Color;
  // Unmarked rows become marked for the current implicant, and marked rows are unmarked.
  if (kolor != paleta::Zolty && kolor != paleta::Khaki) {
    g.ZaznaczWiersz(w, L);
    k.KolorujWierszJedynekWyborem(w, g.Kombinacje.Maska(S0()), paleta::Zolty, paleta::Khaki);
  } else {
    OdznaczWiersz(w, L);
    k.KolorujWierszJedynek(w, paleta::clBtnFace);
  }
}

// Removes number k+1 from row w: its last occurrence in the note, so "1,3,2" becomes "1,2", and
// the last entry of the row's list. Does nothing if the list lacks it.
void TOkno::OdznaczWiersz(int w, int k) {
  if (!g.Pokrywanie->Zawiera(w, k + 1)) return;
  // The note lists numbers joined by ","; the last entry of this number goes.
  std::vector<std::string> numery;
  std::istringstream uwaga(g.Kratka->UwagiWierszy[w].Caption);
  for (std::string numer; std::getline(uwaga, numer, ',');) numery.push_back(numer);
  const std::string szukany = std::to_string(k + 1);
  for (auto it = numery.rbegin(); it != numery.rend(); ++it)
    if (*it == szukany) {
      // std::next(it).base() is the forward iterator to the element that it points at.
      numery.erase(std::next(it).base());
      break;
    }
  std::string tekst;
  for (const std::string& numer : numery) tekst += (tekst.empty() ? "" : ",") + numer;
  g.Kratka->UwagiWierszy[w].Caption = tekst;
  g.Pokrywanie->UsunOstatni(w);
}

void TOkno::SprawdzWiersze() {
  TKratka& k = *g.Kratka;
  bool dobrze = true;
  for (int w = 0; w < g.m1() && dobrze; ++w) {
    // A row counts as marked when its first cell is not the face colour. The loop stops at the
    // first row that differs from the expected cover.
    const bool oznaczony = k.Jedynka(w, 0).Color != paleta::clBtnFace;
    dobrze = oznaczony == Pochlania(g, R0(), S0(), g.WierszeJedynkowe, w);
  }
  if (!dobrze) {
    g.Komentuj(teksty::NieWlasciweWiersze);
    ++g.Bledy;
    return;
  }
  k.KolorujJedynki(paleta::clBtnFace);
  // The implicant is complete. State 4 follows once every ones row has an implicant; otherwise
  // state 2 asks for the next one.
  ++g.LiczbaImplikantow;
  g.Stan = 2;
  if (!g.Pokrywanie->WszystkiePokryte()) {
    g.Komentuj(teksty::SzukajKolejnego);
  } else {
    g.Komentuj(teksty::ZaznaczMinimalny);
    k.KolorujZera(paleta::clBtnFace);
    k.KolorujJedynki(paleta::clBtnFace);
    g.Stan = 4;
  }
}

void TOkno::PodajWiersze() {
  TKratka& k = *g.Kratka;
  const int L = g.LiczbaImplikantow;
  k.KolorujJedynki(paleta::clBtnFace);
  // Earlier marks of this implicant are removed before the expected rows are marked.
  for (int w = 0; w < g.m1(); ++w) OdznaczWiersz(w, L);
  for (int w = 0; w < g.m1(); ++w) {
    if (!Pochlania(g, R0(), S0(), g.WierszeJedynkowe, w)) continue;
    g.ZaznaczWiersz(w, L);
    k.KolorujWierszJedynekWyborem(w, g.Kombinacje.Maska(S0()), paleta::Zolty, paleta::Khaki);
  }
  ++g.LiczbaImplikantow;
  g.Stan = 2;
  if (g.Pokrywanie->WszystkiePokryte()) {
    g.Komentuj(teksty::ZaznaczMinimalny);
    g.Stan = 4;
  } else {
    g.Komentuj(teksty::SzukajKolejnego);
  }
}

void TOkno::SprawdzWybor() {
  ++g.Bledy;
  if (!g.WszystkieOznaczone()) {
    g.Komentuj(teksty::NieWszystkiePokryte);
    return;
  }
  // Success shows the score, then TrybPClick with Stan 4 leaves the mode.
  if (g.Implikanty->LiczbaWybranych() == g.MinimalnaLiczba) {
    --g.Bledy;
    Punktacja();
    TrybPClick();
  } else {
    g.Komentuj(teksty::MniejszaLiczba + g.Implikanty->NumeryWybranych() + ".");
  }
}

void TOkno::PodajWybor() {
  g.ZerujZnaczniki();
  for (int k = 1; k <= g.Implikanty->Liczba(); ++k) g.Implikanty->Wybierz(k, false);
  g.TrybCichy = true;
  // Redukcja, run silently, selects the method's own choice of implicants.
  g.Redukcja();
  g.PokazWybor(true);
  Punktacja();
  TrybPClick();
}

}  // namespace rovelin
