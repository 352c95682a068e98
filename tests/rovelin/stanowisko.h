#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/core/Glowny.h"

namespace rovelin::testing {

// The run buttons, tempo, tool bar and commentary of a window, as plain state. Every
// commentary is also written to a trace in short codes, with "p" for each tempo pause
// and "w" for each wait for the user, both followed by the table's colours.
class TestoweSterowanie : public TSterowanie {
 public:
  std::array<bool, 5> wcisniete{};
  std::array<bool, 5> wlaczone{true, true, true, true, true};
  int tempo = 1;
  bool narzedzia = true;
  std::vector<std::string> komentarz;   // the memo's lines now
  std::vector<std::string> komentarze;  // every non-empty commentary, in order
  std::vector<std::string> slad;

  bool Wcisniety(Przycisk b) const override { return wcisniete[Nr(b)]; }
  void UstawWcisniety(Przycisk b, bool wcisniety) override {
    wcisniete[Nr(b)] = wcisniety;
    podniesione_ = wcisniety ? 0 : podniesione_ + 1;
  }
  void Wlacz(Przycisk b, bool wlaczony) override { wlaczone[Nr(b)] = wlaczony; }
  int Tempo() const override { return tempo; }
  void DostepnoscNarzedzi(bool wlaczone) override { narzedzia = wlaczone; }
  void WyczyscKomentarz() override {
    komentarz.clear();
    poWyczyszczeniu_ = true;
  }
  void DopiszKomentarz(const std::string& linia) override {
    komentarz.push_back(linia);
    if (poWyczyszczeniu_ && linia.empty()) {
      poWyczyszczeniu_ = false;
      return;
    }
    slad.push_back(poWyczyszczeniu_ ? Kod(linia) : "+");
    if (poWyczyszczeniu_) komentarze.push_back(linia);
    poWyczyszczeniu_ = false;
  }

  // All five raised by the run itself since anything was pressed: it waits.
  bool Czeka() const {
    for (bool w : wcisniete)
      if (w) return false;
    return podniesione_ >= 5;
  }
  void KoniecCzekania() { podniesione_ = 0; }

  // A press with the group's rule: the button that was down comes up.
  void Nacisnij(Przycisk b) {
    const bool byl = wcisniete[Nr(b)];
    wcisniete.fill(false);
    wcisniete[Nr(b)] = !byl;
    podniesione_ = 0;
  }

  std::string Slad() const {
    std::string tekst;
    for (const std::string& s : slad) tekst += (tekst.empty() ? "" : " ") + s;
    return tekst;
  }

  static int Nr(Przycisk b) { return static_cast<int>(b); }
  static std::string Kod(const std::string& t) {
    auto zaczyna = [&](const std::string& p) { return t.rfind(p, 0) == 0; };
    if (zaczyna("Sprawdzam, czy implikanty ")) return "Q";
    if (zaczyna("Sprawdzam, czy ")) return "C";
    if (t.find(" wchodzi w skład") != std::string::npos) return "X";
    if (t.find(" jest implikantem prostym. Nie") != std::string::npos) return "F";
    if (zaczyna("Dopisuję")) return "R";
    if (zaczyna("Znalezione")) return "E";
    if (zaczyna("Zaznaczam wiersze")) return "Z1";
    if (zaczyna("Zaznaczam wszystkie")) return "Z2";
    if (zaczyna("Zredukowany zbior ")) return "K";
    if (zaczyna("Zredukowany zbiór ")) return "KZ";
    if (zaczyna("Implikanty ")) return "KI";
    if (zaczyna("Wiersz jest")) return "P";
    return "?";
  }

 private:
  int podniesione_ = 0;
  bool poWyczyszczeniu_ = false;
};

// The colours of the table: ones rows, then "|", then zeros rows, a letter a cell.
std::string Kolory(const TKratka& k);
char Litera(Kolor kolor);

// A program with a scripted window. At every wait the button `przycisk` is pressed
// again (through DzialajClick, as a real press arrives), unless `naCzekanie` is set;
// `naZdarzenia` runs at every other processing of events.
struct Stanowisko {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock zegar;
  TestoweSterowanie okno;
  Glowny g{ui, zegar, okno};
  Przycisk przycisk = Przycisk::Dzialaj;
  std::function<void()> naCzekanie;
  std::function<void()> naZdarzenia;
  int uspienia = 0;
  int czekania = 0;

  Stanowisko();
  // A table of rows given as 0/1 texts, entered through the value fields.
  void Tabela(const std::vector<std::string>& jedynki, const std::vector<std::string>& zera);
  // Presses a run button the way the window does: group rule, then the click handler.
  void Nacisnij(Przycisk b);
  // Starts a run with `b` pressed, `b` pressed again at every wait.
  void Uruchom(Przycisk b, bool spowolniony = false);
};

}  // namespace rovelin::testing
