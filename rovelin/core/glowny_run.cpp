/*
 * Searches the table in Kratka for implicants and hands the result to Redukcja. A click on a run
 * button must first pass SprawdzDane, which refuses a missing table or a repeated row. Bieg then
 * sets Stan to 1 and calls SzukajImplikantow. For each ones row not yet covered, SzukajImplikantow
 * finds the first column selection whose term matches no zeros row and records it through
 * DopiszImplikant. The row masks in maskiJedynek_ and maskiZer_ are rebuilt at the start of each
 * search and read by SprawdzTerm and PierwszyDobry.
 */
#include "platform/ports/event_pacer.h"
#include "rovelin/core/Glowny.h"
#include "rovelin/core/Tablice.h"
#include "rovelin/core/cover_search.h"
#include "rovelin/core/teksty.h"
#include "rovelin/core/term.h"

namespace rovelin {

void Glowny::DzialajClick(Przycisk sender) {
  // Set on every click, so a click during a run cuts the current Czekaj short; only a click with
  // Stan 0 starts a run.
  PrzerwijCzekanie = true;
  if (Stan == 0 && SprawdzDane()) {
    Bieg();
  } else if (Stan == 0) {
    okno_.UstawWcisniety(sender, false);
  }
}

void Glowny::Bieg() {
  KoloryPoczatkowe();
  ZerujZnaczniki();
  // Stan stays 1 until the search and the reduction return, so clicks in the meantime start
  // nothing new.
  Stan = 1;
  Dostepnosc(false);
  Wyzeruj(TablicaImplikantow);
  NoweListy();
  WyczyscOpisy();
  SzukajImplikantow();
  Kratka->WlaczZera(true);
  Dostepnosc(true);
  PodniesWszystkie();
  Stan = 0;
  TabelaCzysta = false;
}

bool Glowny::SprawdzDane() {
  if (!Kratka) {
    ui_.MessageBox(teksty::BrakTabeli, teksty::Blad, platform::Icon::Error, platform::Buttons::Ok);
    okno_.UstawWcisniety(Przycisk::Dzialaj, false);
    return false;
  }
  // 0 means no repeat was found; otherwise r counts across the ones rows first and then the zeros
  // rows.
  const int r = ZnajdzPowtorzenie(*this);
  if (r == 0) {
    GenerujKombinacje(OstatniaKolumna, Kombinacje);
    return true;
  }
  if (r < m1()) {
    Kratka->KolorujWierszJedynek(r, paleta::Czerwony);
    Kratka->PolaJedynek[r].Color = paleta::Czerwony;
  } else {
    Kratka->KolorujWierszZer(r - m1(), paleta::Czerwony);
    Kratka->PolaZer[r - m1()].Color = paleta::Czerwony;
  }
  Komentuj(teksty::Powtorzony);
  PodniesWszystkie();
  return false;
}

void Glowny::PokazSprawdzenie(int i, std::int64_t s, int k) {
  const std::uint64_t wybor = Kombinacje.Maska(s);
  Kratka->KolorujZera(paleta::clBtnFace);
  Kratka->KolorujWierszJedynekWyborem(i, wybor, paleta::Jedynki, paleta::JedynkiBlade);
  Kratka->KolorujWierszZerWyborem(k, wybor, paleta::Zera, paleta::ZeraBlade);
}

void Glowny::PokazKonflikt(int i, std::int64_t s, int k) {
  for (int c : Kombinacje.Pozycje(s)) {
    Kratka->Zero(k, c).Color = paleta::Czerwony;
    Kratka->Jedynka(i, c).Color = paleta::Czerwony;
  }
}

// Tries the term (i, s) against the zeros rows with the commentary, colours, pauses
// and waits of the current pacing; true when it covers a zeros row.
bool Glowny::SprawdzTerm(int i, std::int64_t s) {
  const std::string T = TekstImplikantu(*this, i, s);
  const std::uint64_t wybor = Kombinacje.Maska(s);
  bool zly = false;
  for (int k = 0; k < m0(); ++k) {
    // The zeros row agrees with ones row i on every selected column, so the term covers it; the
    // first such row ends the loop.
    const bool pochlania = ((maskiJedynek_[i] ^ maskiZer_[k]) & wybor) == 0;
    zly = zly || pochlania;
    if (S() || B1() || None()) {
      PokazSprawdzenie(i, s, k);
      Komentuj(teksty::Sprawdzam + T + teksty::JestImplikantemProstym + teksty::AbyTakBylo);
    }
    if (zly && (S() || B1() || B2())) {
      Komentuj(T + teksty::WchodziWSklad);
      PokazSprawdzenie(i, s, k);
      PokazKonflikt(i, s, k);
    }
    if ((S() && zly && !B1() && !B2()) || (S() && !zly && !B1())) Czekaj(okno_.Tempo());
    if (B1() || (B2() && zly) || None()) CzekajNaKontynuacje();
    if (zly) break;
  }
  return zly;
}

// The first selection at or after s whose term of ones row i covers no zeros row.
std::int64_t Glowny::PierwszyDobry(int i, std::int64_t s) const {
  const int n = this->n();
  std::vector<std::uint64_t> wyklucza(static_cast<std::size_t>(n), 0);
  for (int c = 0; c < n; ++c)
    for (int k = 0; k < m0(); ++k)
      if (((maskiJedynek_[i] ^ maskiZer_[k]) >> (n - 1 - c)) & 1U)
        wyklucza[c] |= std::uint64_t{1} << k;
  // Shifting a 64-bit 1 by 64 is undefined, so 64 zeros rows get all bits set directly.
  const std::uint64_t wszystkie = m0() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m0()) - 1;
  return PierwszePokrycie(wyklucza, wszystkie, s);
}

void Glowny::SzukajImplikantow() {
  LiczbaImplikantow = 0;
  if (!TrybCichy) {
    Kratka->KolorujJedynki(paleta::clBtnFace);
    Kratka->KolorujZera(paleta::clBtnFace);
  }
  maskiJedynek_.clear();
  maskiZer_.clear();
  for (int i = 0; i < m1(); ++i) maskiJedynek_.push_back(MaskaWiersza(WierszeJedynkowe, i));
  for (int k = 0; k < m0(); ++k) maskiZer_.push_back(MaskaWiersza(WierszeZerowe, k));

  platform::EventPacer pacer(ui_, zegar_);
  for (int i = 0; i < m1(); ++i) {
    // A ones row already covered by a recorded implicant needs no term of its own.
    if (WierszPokryty(i)) continue;
    // Selections come fewest columns first, so the first good one has no column to spare: dropping
    // a column gives an earlier selection, which was already rejected.
    for (std::int64_t s = 0; s < Kombinacje.Liczba(); ++s) {
      pacer.Tick();
      // Unless the checks are shown or stopped at, trying the selections one by one
      // changes nothing on screen: go straight to the first that covers no zeros row.
      const bool pokazSprawdzen = S() || B1() || B2() || None();
      if (pokazSprawdzen) {
        if (SprawdzTerm(i, s)) continue;
      } else {
        // Jumps s forward; the loop's ++s never runs after this, because an s found here is
        // recorded and the loop breaks.
        s = PierwszyDobry(i, s);
        if (s < 0) break;  // only a repeated row has no term of its own; the data check refuses it
      }
      if (S() || B1() || B2() || B3()) {
        Komentuj(TekstImplikantu(*this, i, s) + teksty::JestImplikantem + teksty::NiePochlania);
        okno_.Wlacz(Przycisk::SpeedButton2, false);
        Kratka->KolorujZera(paleta::clBtnFace);
        Kratka->KolorujWierszJedynekWyborem(i, Kombinacje.Maska(s), paleta::Zolty, paleta::Khaki);
      }
      if (S() && None()) Czekaj(okno_.Tempo());
      if (!(B4() || B0())) CzekajNaKontynuacje();
      // Each uncovered ones row adds at most one implicant, which keeps the count within the
      // onesRows rows of the implicant table.
      DopiszImplikant(i, s);
      break;
    }
  }
  okno_.Wlacz(Przycisk::SpeedButton2, false);
  okno_.Wlacz(Przycisk::SpeedButton3, false);
  if (S() || B1() || B2() || B3() || B4()) {
    Kratka->KolorujJedynki(paleta::Fiolet);
    Kratka->KolorujZera(paleta::clBtnFace);
    Komentuj(teksty::KoniecSzukania);
  }
  if (S() && !(B1() || B2() || B3() || B4())) Czekaj(okno_.Tempo());
  if (B1() || B2() || B3() || B4()) CzekajNaKontynuacje();
  Redukcja();
}

void Glowny::DopiszImplikant(int i, std::int64_t s) {
  const int L = LiczbaImplikantow;
  // Status 0 means undecided; Redukcja later marks entries -1.
  TablicaImplikantow[L] = {i, static_cast<std::int32_t>(s), 0};
  Implikanty->Dodaj(i, s, L);
  const bool pokaz = S() || B1() || B2() || B3();
  if (pokaz)
    Komentuj(teksty::Dopisuje + TekstImplikantu(*this, i, s) + teksty::PodNumerem +
             std::to_string(L + 1) + teksty::IZaznaczam);
  const std::uint64_t wybor = Kombinacje.Maska(s);
  // Row w is covered when it agrees with row i on each selected column; row i itself always does.
  for (int w = 0; w < m1(); ++w) {
    if (((MaskaWiersza(WierszeJedynkowe, i) ^ MaskaWiersza(WierszeJedynkowe, w)) & wybor) != 0)
      continue;
    ZaznaczWiersz(w, L);
    if (pokaz) Kratka->KolorujWierszJedynekWyborem(w, wybor, paleta::Zolty, paleta::Khaki);
  }
  okno_.Wlacz(Przycisk::SpeedButton2, true);
  if (B1() || B2() || B3())
    CzekajNaKontynuacje();
  else if (S())
    Czekaj(okno_.Tempo());
  LiczbaImplikantow = L + 1;
  if (S() || B1() || B2() || B3()) Kratka->KolorujJedynki(paleta::clBtnFace);
}

bool Glowny::WierszPokryty(int w) const {
  // Pochlania decides, for each recorded implicant's ones row and selection, whether it covers row
  // w.
  for (int j = 0; j < LiczbaImplikantow; ++j)
    if (Pochlania(*this, TablicaImplikantow[j][0], TablicaImplikantow[j][1], WierszeJedynkowe, w))
      return true;
  return false;
}

void Glowny::ZaznaczWiersz(int w, int k) {
  // The caption only shows the 1-based numbers, such as "1,3" for implicants 1 and 3. Pokrywanie
  // is filled even in quiet mode, because Redukcja reads it.
  if (!TrybCichy) {
    std::string& uwaga = Kratka->UwagiWierszy[w].Caption;
    if (!uwaga.empty()) uwaga += ",";
    uwaga += std::to_string(k + 1);
  }
  Pokrywanie->Dodaj(w, k + 1);
}

}  // namespace rovelin
