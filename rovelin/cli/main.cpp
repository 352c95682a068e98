// rovelin-cli: the teaching program's search and reduction without a window.
//   solve FILE [--json]           the implicants, the chosen solution and the function
//   random N M1 M0 [--seed S]     a random data file on standard output

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "rovelin/core/Glowny.h"
#include "rovelin/core/data_file.h"

namespace {

using namespace rovelin;

// "Wykonaj algorytm" held down, no tempo: the run neither pauses nor waits.
class StaleSterowanie : public TSterowanie {
 public:
  std::vector<std::string> komentarz;

  bool Wcisniety(Przycisk b) const override { return b == Przycisk::Dzialaj; }
  void UstawWcisniety(Przycisk, bool) override {}
  void Wlacz(Przycisk, bool) override {}
  int Tempo() const override { return 0; }
  void DostepnoscNarzedzi(bool) override {}
  void WyczyscKomentarz() override { komentarz.clear(); }
  void DopiszKomentarz(const std::string& linia) override { komentarz.push_back(linia); }
};

std::string LinieKonsoli(std::string tekst) {
  for (std::size_t i; (i = tekst.find("\r\n")) != std::string::npos;) tekst.replace(i, 2, "\n");
  return tekst;
}

int Rozwiaz(const std::string& sciezka, bool json) {
  platform::console::ConsoleUi ui(std::cerr);
  platform::SystemClock zegar;
  StaleSterowanie okno;
  Glowny g(ui, zegar, okno);
  std::optional<PlikDanych> plik = CzytajPlikDanych(sciezka);
  if (!plik) {
    std::cerr << "Niewłaściwa nazwa pliku" << '\n';
    return 2;
  }
  WczytajDane(g, *plik);
  if (!g.SprawdzDane()) {
    for (const std::string& linia : okno.komentarz) std::cerr << LinieKonsoli(linia) << '\n';
    return 2;
  }
  g.TrybCichy = true;
  g.Bieg();

  const TImplikanty& implikanty = *g.Implikanty;
  if (!json) {
    for (const TImplikant& pozycja : implikanty.Pozycje()) std::cout << pozycja.Caption << '\n';
    std::cout << implikanty.NumeryWybranych() << '\n';
    std::cout << implikanty.PostacFunkcji() << '\n';
    return 0;
  }
  nlohmann::ordered_json wynik;
  wynik["n"] = g.n();
  wynik["implicants"] = nlohmann::ordered_json::array();
  std::vector<int> rozwiazanie;
  for (const TImplikant& pozycja : implikanty.Pozycje()) {
    nlohmann::ordered_json wpis;
    wpis["number"] = pozycja.Numer;
    wpis["row"] = pozycja.Wiersz;
    wpis["selection"] = g.Kombinacje.Tekst(pozycja.Wybor);
    wpis["text"] = pozycja.Tekst;
    wpis["status"] = g.TablicaImplikantow[pozycja.Numer - 1][2];
    wpis["selected"] = pozycja.Wybrany;
    wynik["implicants"].push_back(wpis);
    if (pozycja.Wybrany) rozwiazanie.push_back(pozycja.Numer);
  }
  wynik["solution"] = rozwiazanie;
  wynik["minimal"] = g.MinimalnaLiczba;
  wynik["function"] = implikanty.PostacFunkcji();
  std::cout << wynik.dump(2) << '\n';
  return 0;
}

int Losuj(int n, int m1, int m0, std::optional<std::uint32_t> ziarno) {
  if (n < 2 || n > 20 || m1 < 1 || m1 > 50 || m0 < 1 || m0 > 50) {
    std::cerr << "N musi leżeć w zakresie 2..20, M1 i M0 w zakresie 1..50." << '\n';
    return 2;
  }
  platform::console::ConsoleUi ui(std::cerr);
  platform::SystemClock zegar;
  StaleSterowanie okno;
  Glowny g(ui, zegar, okno);
  g.UtworzTabele(n, m1, m0);
  g.Losuj(ziarno ? *ziarno : static_cast<std::uint32_t>(zegar.Milliseconds()));
  std::cout << TekstDanych(g) << std::flush;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "rovelin-cli: prime implicants by the ones-and-zeros table method, without a window"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "rovelin-cli " VR_VERSION);

  std::string plik;
  bool json = false;
  CLI::App* solve = app.add_subcommand(
      "solve",
      "Read a data file, find the prime implicants and reduce them to a minimal cover; print the "
      "implicant list, the selected numbers and the function (exit status 2 when a row repeats)");
  solve->add_option("FILE", plik, "data file (n-, 1-, 0- header lines, then 1: and 0: row values)")
      ->required();
  solve->add_flag("--json", json, "print one JSON object instead of text");

  int n = 0, m1 = 0, m0 = 0;
  std::optional<std::uint32_t> ziarno;
  CLI::App* random = app.add_subcommand(
      "random", "Write a random data file to standard output (rows shrink so that all can differ)");
  random->add_option("N", n, "number of input elements, 2 to 20")->required();
  random->add_option("M1", m1, "number of ones rows, 1 to 50")->required();
  random->add_option("M0", m0, "number of zeros rows, 1 to 50")->required();
  random->add_option("--seed", ziarno, "seed of the random generator (same seed, same file)");

  CLI11_PARSE(app, argc, argv);
  try {
    if (*solve) return Rozwiaz(plik, json);
    return Losuj(n, m1, m0, ziarno);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
