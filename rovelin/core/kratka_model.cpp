/*
 * Keeps the table view's cells, value fields and notes in step with the program's ones and zeros
 * tables, in both directions. Pokaz copies the tables into the cells and fields. A cell click goes
 * through Kliknij*, Zmien* and ZmienKomorke into the table, and a typed or left field goes through
 * UstawTekstPola, ZmienWartosc or PoWyjsciu. Each edit that reaches the table first clears shown
 * results. While the program's Wczytywanie flag is set, ZmienWartosc ignores field changes.
 */
#include "rovelin/core/kratka_model.h"

#include <cctype>
#include <limits>

#include "rovelin/core/Glowny.h"
#include "rovelin/core/Tablice.h"

namespace rovelin {

// Accepts only leading blanks, one sign and digits to the end. So "  -12" gives -12, while "12a",
// "12 ", "" and "-" give 0. The magnitude may reach 2^31 inside the loop so that -2147483648 is
// read, but 2147483648 without a minus gives 0.
std::int32_t LiczbaCalkowita(const std::string& tekst) {
  std::size_t i = 0;
  while (i < tekst.size() && tekst[i] == ' ') ++i;
  bool ujemna = false;
  if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) ujemna = tekst[i++] == '-';
  if (i == tekst.size()) return 0;
  std::int64_t wartosc = 0;
  for (; i < tekst.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(tekst[i]))) return 0;
    wartosc = wartosc * 10 + (tekst[i] - '0');
    if (wartosc > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
  }
  if (ujemna) wartosc = -wartosc;
  if (wartosc > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(wartosc);
}

TKratka::TKratka(Glowny& glowny, int n, int m0, int m1) : g_(glowny), n_(n) {
  g_.OstatniaKolumna = n - 1;
  g_.OstatniJedynkowy = m1 - 1;
  g_.OstatniZerowy = m0 - 1;
  // Cells are stored row by row, n to a row, and each Tag is its index, so row a and column c have
  // tag a*n+c.
  Jedynki.resize(static_cast<std::size_t>(n * m1));
  Zera.resize(static_cast<std::size_t>(n * m0));
  for (int i = 0; i < n * m1; ++i) Jedynki[i] = {i, false, paleta::Jedynki, true, true};
  for (int i = 0; i < n * m0; ++i) Zera[i] = {i, false, paleta::Zera, true, true};
  PolaJedynek.resize(static_cast<std::size_t>(m1));
  PolaZer.resize(static_cast<std::size_t>(m0));
  for (int a = 0; a < m1; ++a) PolaJedynek[a].Tag = a;
  for (int a = 0; a < m0; ++a) PolaZer[a].Tag = a;
  UwagiWierszy.resize(static_cast<std::size_t>(m1));
}

void TKratka::KolorujJedynki(Kolor kolor) {
  for (auto& komorka : Jedynki) komorka.Color = kolor;
}

void TKratka::KolorujZera(Kolor kolor) {
  for (auto& komorka : Zera) komorka.Color = kolor;
}

void TKratka::KolorujWierszJedynek(int wiersz, Kolor kolor) {
  for (int c = 0; c < n_; ++c) Jedynka(wiersz, c).Color = kolor;
}

void TKratka::KolorujWierszZer(int wiersz, Kolor kolor) {
  for (int c = 0; c < n_; ++c) Zero(wiersz, c).Color = kolor;
}

void TKratka::KolorujWierszJedynekWyborem(int wiersz, std::uint64_t wybor, Kolor tak, Kolor nie) {
  for (int c = 0; c < n_; ++c)
    Jedynka(wiersz, c).Color = ((wybor >> (n_ - 1 - c)) & 1U) ? tak : nie;
}

void TKratka::KolorujWierszZerWyborem(int wiersz, std::uint64_t wybor, Kolor tak, Kolor nie) {
  for (int c = 0; c < n_; ++c) Zero(wiersz, c).Color = ((wybor >> (n_ - 1 - c)) & 1U) ? tak : nie;
}

void TKratka::KolorujPola(Kolor kolor) {
  for (auto& pole : PolaJedynek) pole.Color = kolor;
  for (auto& pole : PolaZer) pole.Color = kolor;
}

void TKratka::WlaczZera(bool wlaczone) {
  for (auto& komorka : Zera) komorka.Enabled = wlaczone;
}

void TKratka::Dostepnosc(bool wlaczone) {
  for (auto& komorka : Jedynki) komorka.ShowHint = wlaczone;
  for (auto& komorka : Zera) komorka.ShowHint = wlaczone;
  for (auto& pole : PolaJedynek) pole.Enabled = wlaczone;
  for (auto& pole : PolaZer) pole.Enabled = wlaczone;
}

void TKratka::Pokaz() {
  g_.Wczytywanie = true;
  for (int a = 0; a < m1(); ++a) {
    for (int c = 0; c < n_; ++c) Jedynka(a, c).Checked = g_.WierszeJedynkowe[a][c] == 1;
    PolaJedynek[a].Text = std::to_string(WartoscWiersza(g_.WierszeJedynkowe, a));
  }
  for (int a = 0; a < m0(); ++a) {
    for (int c = 0; c < n_; ++c) Zero(a, c).Checked = g_.WierszeZerowe[a][c] == 1;
    PolaZer[a].Text = std::to_string(WartoscWiersza(g_.WierszeZerowe, a));
  }
  g_.WyczyscOpisy();
  g_.Wczytywanie = false;
}

void TKratka::KliknijJedynke(int tag) {
  TKomorka& komorka = Jedynki.at(tag);
  if (!komorka.Enabled || !komorka.ShowHint) return;
  // In Stan 1 the cell still toggles but the table is left alone; from Stan 2 on, neither changes.
  if (g_.Stan < 2) komorka.Checked = !komorka.Checked;
  // The learning mode's answers to a click arrive with that mode; outside it the value
  // follows the cell.
  if (g_.Stan == 0) ZmienJedynke(tag);
}

void TKratka::KliknijZero(int tag) {
  TKomorka& komorka = Zera.at(tag);
  if (!komorka.Enabled || !komorka.ShowHint) return;
  if (g_.Stan < 2) komorka.Checked = !komorka.Checked;
  // Unlike a ones cell, a zeros click reaches the table in Stan 1 too; ZmienZero ignores it from
  // Stan 2 on.
  ZmienZero(tag);
}

void TKratka::ZmienKomorke(bool zerowy, int tag) {
  // With n=4, tag 9 is row 2, column 1.
  const int a = tag / n_;
  const int c = tag % n_;
  Tablica& tablica = zerowy ? g_.WierszeZerowe : g_.WierszeJedynkowe;
  tablica[a][c] = (zerowy ? Zero(a, c) : Jedynka(a, c)).Checked ? 1 : 0;
  TPoleWartosci& pole = zerowy ? PolaZer[a] : PolaJedynek[a];
  // Wczytywanie marks this field write as coming from the table, which ZmienWartosc ignores.
  g_.Wczytywanie = true;
  pole.Text = std::to_string(WartoscWiersza(tablica, a));
  g_.Wczytywanie = false;
  if (zerowy)
    KolorujWierszZer(a, paleta::Zera);
  else
    KolorujWierszJedynek(a, paleta::Jedynki);
  pole.Color = paleta::Bialy;
  g_.Komentuj("");
}

void TKratka::ZmienJedynke(int tag) {
  if (!g_.TabelaCzysta) g_.WyczyscWyniki();
  ZmienKomorke(false, tag);
}

void TKratka::ZmienZero(int tag) {
  if (!g_.TabelaCzysta && g_.Stan < 2) g_.WyczyscWyniki();
  if (g_.Stan >= 2) return;
  ZmienKomorke(true, tag);
}

void TKratka::UstawTekstPola(bool zerowy, int wiersz, const std::string& tekst) {
  TPoleWartosci& pole = zerowy ? PolaZer.at(wiersz) : PolaJedynek.at(wiersz);
  // An unchanged text does nothing, so setting a field to its own value never clears results.
  if (pole.Text == tekst) return;
  pole.Text = tekst;
  ZmienWartosc(zerowy, wiersz);
}

void TKratka::ZmienWartosc(bool zerowy, int wiersz) {
  if (g_.Wczytywanie) return;
  if (!g_.TabelaCzysta) g_.WyczyscWyniki();
  TPoleWartosci& pole = zerowy ? PolaZer.at(wiersz) : PolaJedynek.at(wiersz);
  // The text is rewritten in canonical form: "007" becomes "7" and "x" becomes "0". UstawWiersz
  // then sets the row from v, and the cells are reread from the row.
  const std::int32_t v = LiczbaCalkowita(pole.Text);
  pole.Text = std::to_string(v);
  Tablica& tablica = zerowy ? g_.WierszeZerowe : g_.WierszeJedynkowe;
  UstawWiersz(tablica, wiersz, v);
  for (int c = 0; c < n_; ++c)
    (zerowy ? Zero(wiersz, c) : Jedynka(wiersz, c)).Checked = tablica[wiersz][c] == 1;
  if (zerowy)
    KolorujWierszZer(wiersz, paleta::Zera);
  else
    KolorujWierszJedynek(wiersz, paleta::Jedynki);
  pole.Color = paleta::clWindow;
}

void TKratka::PoWyjsciu(bool zerowy, int wiersz) {
  TPoleWartosci& pole = zerowy ? PolaZer.at(wiersz) : PolaJedynek.at(wiersz);
  std::int64_t v = LiczbaCalkowita(pole.Text);
  // Values above 2^n-1 are lowered to it, so n=3 and "12" give "7". UstawTekstPola then acts only
  // if the new text differs from the field's text, so "07" is rewritten but "7" is left.
  const std::int64_t najwieksza = (std::int64_t{1} << n_) - 1;
  if (v > najwieksza) v = najwieksza;
  UstawTekstPola(zerowy, wiersz, std::to_string(v));
}

}  // namespace rovelin
