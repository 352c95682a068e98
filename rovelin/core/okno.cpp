/*
 * Holds the window handlers that are neither learning-mode nor file commands: table sizing, the
 * slow-down switch, help, the run-button group, and clicks on cells and implicant entries. Most
 * handlers update the window's state fields and pass the event on to Glowny g, which receives this
 * window in its constructor. Glowny reads button states and writes the commentary back through
 * these same fields. Cell clicks are routed by g.Stan: states 2 and 3 belong to the learning mode,
 * and state 4 to the choice of implicants.
 */
#include "rovelin/core/okno.h"

#include "rovelin/core/teksty_okna.h"

namespace rovelin {

TOkno::TOkno(platform::Ui& ui, platform::Clock& zegar) : g(ui, zegar, *this), ui_(ui) {}

// Splits on each "\r\n", so "a\r\nb" gives the lines "a" and "b". The part after the last
// separator is always pushed, so "" adds one empty line.
void TOkno::DopiszKomentarz(const std::string& linia) {
  std::size_t poczatek = 0;
  for (std::size_t i; (i = linia.find("\r\n", poczatek)) != std::string::npos; poczatek = i + 2)
    Komentarz.push_back(linia.substr(poczatek, i - poczatek));
  Komentarz.push_back(linia.substr(poczatek));
}

void TOkno::WymiaryClick() {
  // The spin fields take the dimensions that UtworzTabele returns, which may differ from the
  // values asked for.
  const Glowny::Wymiary w = g.UtworzTabele(Spink.Value, Spin1.Value, Spin0.Value);
  Caption = std::string(teksty::PrzedrostekTytulu) + teksty::Beznazwy;
  Spin1.Ustaw(w.m1);
  Spin0.Ustaw(w.m0);
  ++WersjaTabeli;
}

void TOkno::SpowalniaczClick() {
  Spin1.Color = paleta::Jedynki;
  Spin0.Color = paleta::Zera;
  // Whether the slider is visible is the mode flag: a visible slider means slowed runs.
  if (TrackBarVisible) {
    TrackBarVisible = false;
    g.TrybSpowolniony = false;
  } else {
    ToolButton4Width = 1;
    TrackBarVisible = true;
    g.TrybSpowolniony = true;
  }
}

void TOkno::HelpClick() { ui_.OpenHelp(teksty::PlikPomocy); }

void TOkno::PrzyciskClick(Przycisk b) {
  // During the silent run the group is left as it is. Otherwise the pressed button toggles and
  // every other button comes up.
  if (!przygotowanie_) {
    const bool byl = Down[Nr(b)];
    Down.fill(false);
    Down[Nr(b)] = !byl;
  }
  g.DzialajClick(b);
}

void TOkno::JedynkaClick(int tag) {
  if (!g.Kratka) return;
  // In states 2 and 3 a click on a ones cell edits the learning answer, not the cell's value.
  // Disabled cells and cells without a hint are ignored.
  if (g.Stan == 2 || g.Stan == 3) {
    // The learning mode reads the cell's colour, never its value.
    const TKomorka& komorka = g.Kratka->Jedynki.at(tag);
    if (!komorka.Enabled || !komorka.ShowHint) return;
    if (g.Stan == 2)
      WybierzLiteral(tag);
    else
      OznaczWiersz(tag);
    return;
  }
  g.Kratka->KliknijJedynke(tag);
}

void TOkno::ZeroClick(int tag) {
  if (g.Kratka) g.Kratka->KliknijZero(tag);
}

void TOkno::ImplikantClick(int k) {
  // Entries respond only in state 4. Markers are cleared, then the entry is toggled and the choice
  // is shown again.
  if (g.Stan != 4) return;
  g.ZerujZnaczniki();
  g.Implikanty->Przelacz(k);
  g.PokazWybor(true);
}

}  // namespace rovelin
