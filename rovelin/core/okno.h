#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "rovelin/core/Glowny.h"
#include "rovelin/core/paleta.h"
#include "rovelin/core/sterowanie.h"

namespace rovelin {

// An integer spin field: its value is always held to its range.
struct TPoleLiczby {
  int Value;
  int MinValue;
  int MaxValue;
  Kolor Color = paleta::clWindow;

  void Ustaw(int v) { Value = v < MinValue ? MinValue : (v > MaxValue ? MaxValue : v); }
};

// The main window's logic, TOkno: the state of its tool bars, slider and commentary
// memo, the program it drives (Glowny), and the window's event handlers: table
// creation, random data, the slow-down switch, closing, the run buttons, the learning
// mode and the file commands. The Qt view shows this state and forwards its events.
class TOkno : public TSterowanie {
 public:
  TOkno(platform::Ui& ui, platform::Clock& zegar);

  Glowny g;

  std::string Caption = "Rovelin";
  TPoleLiczby Spink{8, 2, 20};
  TPoleLiczby Spin1{7, 1, 50, paleta::Jedynki};
  TPoleLiczby Spin0{3, 1, 50, paleta::Zera};
  std::array<bool, 5> Down{};
  std::array<bool, 5> RunEnabled{true, true, true, true, true};
  // OpenButton, the three spin fields, Wymiary, Losuj and TrybP.
  bool NarzedziaEnabled = true;
  bool TrackBarVisible = false;
  int TrackBarPosition = 15;
  int ToolButton4Width = 81;
  bool ControlBarPrezentacjaVisible = true;
  bool ControlBarNaukaVisible = false;
  // The commentary memo's lines.
  std::vector<std::string> Komentarz;
  // Grows whenever a new table view replaces the old one.
  int WersjaTabeli = 0;

  // TSterowanie.
  bool Wcisniety(Przycisk b) const override { return Down[Nr(b)]; }
  void UstawWcisniety(Przycisk b, bool wcisniety) override { Down[Nr(b)] = wcisniety; }
  void Wlacz(Przycisk b, bool wlaczony) override { RunEnabled[Nr(b)] = wlaczony; }
  int Tempo() const override { return TrackBarPosition; }
  void DostepnoscNarzedzi(bool wlaczone) override { NarzedziaEnabled = wlaczone; }
  void WyczyscKomentarz() override { Komentarz.clear(); }
  // A line holding "\r\n" becomes several memo lines.
  void DopiszKomentarz(const std::string& linia) override;

  // Event handlers of the window.
  void WymiaryClick();
  void LosujClick() { g.LosujClick(); }
  void SpowalniaczClick();
  void FormClose() { g.FormClose(); }
  void ScrollBoxClick() { g.ScrollBoxClick(); }
  void HelpClick();
  // A press of a run button: the group's rule (the button that was down comes up),
  // then DzialajClick. During the learning mode's silent run a press only cuts a
  // pause short.
  void PrzyciskClick(Przycisk b);
  // Clicks on the table's cells and on an implicant entry (1-based number).
  void JedynkaClick(int tag);
  void ZeroClick(int tag);
  void ImplikantClick(int k);

  // The learning mode.
  void TrybPClick();
  void KrokNaukiClick();
  void PodpowiedzClick();
  void DostepnoscTrybuNauki(bool wlaczone);
  void Punktacja();
  void WybierzLiteral(int tag);
  void OznaczWiersz(int tag);
  void SprawdzImplikant();
  void PodajImplikant();
  void SprawdzWiersze();
  void PodajWiersze();
  void SprawdzWybor();
  void PodajWybor();
  void OdznaczWiersz(int w, int k);
  bool WiecejLiteralow(std::int64_t a, std::int64_t b) const;

  // The file commands.
  void OpenButtonClick();
  void SaveButtonClick();

 private:
  static int Nr(Przycisk b) { return static_cast<int>(b); }
  // The expected implicant of the learning mode: its ones row and selection.
  int R0() const { return g.TablicaImplikantow[g.LiczbaImplikantow][0]; }
  std::int64_t S0() const { return g.TablicaImplikantow[g.LiczbaImplikantow][1]; }
  platform::FileDialogOptions OpcjePliku(const std::string& tytul) const;

  platform::Ui& ui_;
  bool przygotowanie_ = false;  // the learning mode's silent run is in progress
};

}  // namespace rovelin
