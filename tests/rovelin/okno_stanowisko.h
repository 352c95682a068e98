#pragma once

#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/core/okno.h"

namespace rovelin::testing {

// The main window's logic with a scripted platform.
struct OknoStanowisko {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock zegar;
  TOkno okno{ui, zegar};
  Glowny& g = okno.g;

  // Creates a table through the dimension fields and enters rows given as 0/1 texts
  // through the value fields.
  void Tabela(const std::vector<std::string>& jedynki, const std::vector<std::string>& zera) {
    okno.Spink.Ustaw(static_cast<int>(jedynki.at(0).size()));
    okno.Spin1.Ustaw(static_cast<int>(jedynki.size()));
    okno.Spin0.Ustaw(static_cast<int>(zera.size()));
    okno.WymiaryClick();
    auto wpisz = [&](bool zerowy, const std::vector<std::string>& wiersze) {
      for (std::size_t a = 0; a < wiersze.size(); ++a)
        g.Kratka->UstawTekstPola(zerowy, static_cast<int>(a),
                                 std::to_string(std::stoi(wiersze[a], nullptr, 2)));
    };
    wpisz(false, jedynki);
    wpisz(true, zera);
  }
  int Tag(int wiersz, int c) const { return wiersz * g.n() + c; }
  std::string Ostatnia() const { return okno.Komentarz.empty() ? "<none>" : okno.Komentarz.back(); }
};

}  // namespace rovelin::testing
