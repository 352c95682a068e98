/*
 * Implements the Stanowisko fixture over Glowny. Kolory spells out the table's cell colours, and
 * the constructor hooks the scripted UI so its sleeps log pauses and its event processing answers
 * waits. Tabela types binary rows into the fields, Nacisnij applies the group rule and then
 * DzialajClick, and Uruchom starts a run that then goes on through those hooks.
 */
#include "tests/rovelin/stanowisko.h"

#include "rovelin/core/kratka_model.h"

namespace rovelin::testing {

// Colours not listed here give '?'.
char Litera(Kolor kolor) {
  switch (kolor) {
    case paleta::Jedynki:
      return 'B';
    case paleta::JedynkiBlade:
      return 'b';
    case paleta::Zera:
      return 'L';
    case paleta::ZeraBlade:
      return 'l';
    case paleta::Zolty:
      return 'Y';
    case paleta::Khaki:
      return 'K';
    case paleta::Fiolet:
      return 'V';
    case paleta::Czerwony:
      return 'R';
    case paleta::clBtnFace:
      return '.';
    default:
      return '?';
  }
}

std::string Kolory(const TKratka& k) {
  std::string tekst;
  for (int a = 0; a < k.m1(); ++a) {
    if (a > 0) tekst += ',';
    for (int c = 0; c < k.n(); ++c) tekst += Litera(k.Jedynka(a, c).Color);
  }
  tekst += '|';
  for (int a = 0; a < k.m0(); ++a) {
    if (a > 0) tekst += ',';
    for (int c = 0; c < k.n(); ++c) tekst += Litera(k.Zero(a, c).Color);
  }
  return tekst;
}

Stanowisko::Stanowisko() {
  ui.onSleep = [this](int) {
    // A tempo of 1 pauses in three slices of 20 ms.
    if (uspienia++ % 3 == 0) okno.slad.push_back("p[" + Kolory(*g.Kratka) + "]");
  };
  ui.onProcessEvents = [this] {
    // A wait is only recognised when all five buttons were raised by the run since the last press;
    // any other pass runs naZdarzenia.
    if (!okno.Czeka()) {
      if (naZdarzenia) naZdarzenia();
      return;
    }
    ++czekania;
    okno.slad.push_back("w[" + Kolory(*g.Kratka) + "]");
    // Reset before answering, so the same wait is not taken twice.
    okno.KoniecCzekania();
    if (naCzekanie)
      naCzekanie();
    else
      Nacisnij(przycisk);
    // The answer must leave some button down, or the run would wait on nothing.
    if (g.ZadenDown()) throw std::logic_error("a wait with no button pressed");
    if (czekania > 10000) throw std::logic_error("too many waits");
  };
}

void Stanowisko::Tabela(const std::vector<std::string>& jedynki,
                        const std::vector<std::string>& zera) {
  // The width comes from the first ones row, so jedynki must not be empty.
  const int n = static_cast<int>(jedynki.at(0).size());
  g.UtworzTabele(n, static_cast<int>(jedynki.size()), static_cast<int>(zera.size()));
  auto wpisz = [&](bool zerowy, const std::vector<std::string>& wiersze) {
    for (std::size_t a = 0; a < wiersze.size(); ++a)
      g.Kratka->UstawTekstPola(zerowy, static_cast<int>(a),
                               std::to_string(std::stoi(wiersze[a], nullptr, 2)));
  };
  wpisz(false, jedynki);
  wpisz(true, zera);
}

void Stanowisko::Nacisnij(Przycisk b) {
  okno.Nacisnij(b);
  g.DzialajClick(b);
}

void Stanowisko::Uruchom(Przycisk b, bool spowolniony) {
  przycisk = b;
  g.TrybSpowolniony = spowolniony;
  // Only presses; the run then goes on through the ui hooks set in the constructor.
  Nacisnij(b);
}

}  // namespace rovelin::testing
