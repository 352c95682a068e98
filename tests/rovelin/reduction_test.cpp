// The reduction fed directly with coverage lists: essential implicants, set-aside ones,
// the subset search and the commentary of each case.

#include <gtest/gtest.h>

#include "rovelin/core/Tablice.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

const char* kFunkcja = "Funkcja ma postać:";

struct Redukcja : ::testing::Test {
  Stanowisko st;
  Glowny& g = st.g;

  // One ones row per list; list w holds the numbers of the implicants covering row w.
  void Przygotuj(const std::vector<std::vector<int>>& listy, int P, int n = 3) {
    std::vector<std::string> wiersze;
    for (std::size_t w = 0; w < listy.size(); ++w) {
      std::string tekst(n, '0');
      for (int c = 0; c < n; ++c) tekst[c] = ((w >> (n - 1 - c)) & 1U) ? '1' : '0';
      wiersze.push_back(tekst);
    }
    st.Tabela(wiersze, {std::string(n, '1')});
    GenerujKombinacje(n - 1, g.Kombinacje);
    Wymiaruj(g.TablicaImplikantow, P, 3);
    for (int k = 0; k < P; ++k) {
      g.TablicaImplikantow[k] = {0, k, 0};
      g.Implikanty->Dodaj(0, k, k);  // texts of row 000: "~X2", "~X1", "~X0", "~X2~X1", ...
    }
    for (std::size_t w = 0; w < listy.size(); ++w)
      for (int k : listy[w]) g.Pokrywanie->Dodaj(static_cast<int>(w), k);
    g.LiczbaImplikantow = P;
    g.Stan = 1;
  }

  void Uruchom(Przycisk b) {
    st.przycisk = b;
    st.okno.Nacisnij(b);
    g.Redukcja();
  }

  std::vector<int> Statusy() const {
    std::vector<int> s;
    for (const auto& w : g.TablicaImplikantow) s.push_back(w[2]);
    return s;
  }
};

TEST_F(Redukcja, EveryImplicantEssentialCannotBeReduced) {
  Przygotuj({{1}, {2}, {2}}, 2);
  Uruchom(Przycisk::Dzialaj);
  EXPECT_EQ(st.okno.komentarz,
            (std::vector<std::string>{
                "Implikanty 1 2  pochłaniają wszystkie wiersze jedynkowe. Nie można "
                "zredukować zbioru implikantów. To koniec algorytmu.",
                "", kFunkcja, "F = ~X2 + ~X1 "}));
  EXPECT_EQ(g.MinimalnaLiczba, 2);
  EXPECT_EQ(Statusy(), (std::vector<int>{-1, -1}));
}

TEST_F(Redukcja, EssentialImplicantsCoveringEveryRowLeaveTheOthersOut) {
  Przygotuj({{1}, {2}, {1, 2, 3}}, 3);
  Uruchom(Przycisk::SpeedButton4);
  EXPECT_EQ(st.okno.Slad(), "Z1 w[VVV,VVV,...|LLL] Z2 w[VVV,VVV,VVV|LLL] KZ + + +");
  EXPECT_EQ(st.okno.komentarze,
            (std::vector<std::string>{
                "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: 1 2 . Implikanty "
                "zasadnicze "
                "muszą się znaleść w rozwiązaniu.",
                "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: 1 2 ",
                "Zredukowany zbiór implikantów 1 2  wystarcza do pokrycia wszystkich wierszy "
                "jedynkowych. To "
                "koniec algorytmu."}));
  // Neither set aside nor selected.
  EXPECT_EQ(Statusy(), (std::vector<int>{-1, -1, 0}));
  EXPECT_FALSE(g.Implikanty->Pozycja(3).Wybrany);
  EXPECT_EQ(g.Implikanty->Pozycja(3).Color, paleta::clBtnFace);
  EXPECT_FALSE(g.Implikanty->Pozycja(3).Ciemny);
  EXPECT_EQ(g.Implikanty->Pozycja(1).Color, paleta::Fiolet);
  EXPECT_TRUE(g.Implikanty->Pozycja(1).Ciemny);
  EXPECT_EQ(g.MinimalnaLiczba, 2);
}

TEST_F(Redukcja, ImplicantsCoveringOnlyRowsOfEssentialOnesAreSetAside) {
  Przygotuj({{1}, {1, 2}, {3, 4}, {4, 5}}, 5);
  Uruchom(Przycisk::SpeedButton4);
  EXPECT_EQ(
      st.okno.Slad(),
      "Z1 w[VVV,...,...,...|LLL] Z2 w[VVV,VVV,...,...|LLL] Q w[VVV,VVV,VVV,...|LLL] Q K + + +");
  EXPECT_EQ(
      st.okno.komentarze,
      (std::vector<std::string>{
          "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: 1 . Implikanty "
          "zasadnicze "
          "muszą się znaleść w rozwiązaniu.",
          "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: 1 \r\nImplikanty: "
          "2  nie "
          "wejdą do rozwiązania, bo pokrywają tylko składniki już pokryte przez któryś z "
          "implikantów "
          "zasadniczych",
          "Sprawdzam, czy implikanty 1 3  wystarczą do pokrycia wszystkich wierszy jedynkowych.",
          "Sprawdzam, czy implikanty 1 4  wystarczą do pokrycia wszystkich wierszy jedynkowych.",
          "Zredukowany zbior implikantow 1 4  wystarcza do pokrycia wszystkich wierszy. To koniec "
          "algorytmu."}));
  EXPECT_EQ(Statusy(), (std::vector<int>{-1, -1, 0, 0, 0}));
  EXPECT_EQ(g.Implikanty->NumeryWybranych(), "1 4 ");
  EXPECT_EQ(g.MinimalnaLiczba, 2);
  EXPECT_EQ(g.KombinacjeRedukcji.Kolumny(), 3);
}

TEST_F(Redukcja, WithNoEssentialImplicantTheSearchStartsWithSingleOnes) {
  Przygotuj({{1, 2}, {2, 3}, {3, 1}}, 3);
  Uruchom(Przycisk::SpeedButton4);
  EXPECT_EQ(st.okno.Slad(),
            "Z1 w[...,...,...|LLL] Z2 w[...,...,...|LLL] Q w[VVV,...,VVV|LLL] Q w[VVV,VVV,...|LLL] "
            "Q w[...,VVV,VVV|LLL] Q K + + +");
  EXPECT_EQ(st.okno.komentarze.front(),
            "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: . Implikanty "
            "zasadnicze muszą się "
            "znaleść w rozwiązaniu.");
  EXPECT_EQ(st.okno.komentarze[1],
            "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: ");
  EXPECT_EQ(st.okno.komentarz,
            (std::vector<std::string>{"Zredukowany zbior implikantow 1 2  wystarcza do pokrycia "
                                      "wszystkich wierszy. To koniec algorytmu.",
                                      "", kFunkcja, "F = ~X2 + ~X1 "}));
  EXPECT_EQ(Statusy(), (std::vector<int>{0, 0, 0}));
}

TEST_F(Redukcja, OfTwoSingleCoversTheLowerNumberWins) {
  Przygotuj({{1, 2, 3}, {2, 3}}, 3);
  Uruchom(Przycisk::Dzialaj);
  EXPECT_EQ(g.Implikanty->NumeryWybranych(), "2 ");
  EXPECT_EQ(st.okno.komentarz.front(),
            "Zredukowany zbior implikantow 2  wystarcza do pokrycia wszystkich wierszy. To koniec "
            "algorytmu.");
  EXPECT_EQ(g.MinimalnaLiczba, 1);
}

TEST_F(Redukcja, SteppingThroughSubsetsAndJumpingChooseTheSame) {
  // Under SpeedButton4 every subset is shown; with Dzialaj the search jumps to the first
  // cover. Switching from one to the other in the middle gives the same choice.
  const std::vector<std::vector<int>> listy = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  Przygotuj(listy, 4);
  int czekania = 0;
  st.naCzekanie = [&] { st.Nacisnij(++czekania < 4 ? Przycisk::SpeedButton4 : Przycisk::Dzialaj); };
  Uruchom(Przycisk::SpeedButton4);
  EXPECT_EQ(g.Implikanty->NumeryWybranych(), "1 3 ");
  // Z1, Z2, the subsets {1} and {2} shown, then the end without showing {1, 3}.
  EXPECT_EQ(st.okno.Slad().substr(0, 2), "Z1");
  ASSERT_EQ(st.okno.komentarze.size(), 5U);
  EXPECT_EQ(st.okno.komentarze[3],
            "Sprawdzam, czy implikanty 2  wystarczą do pokrycia wszystkich wierszy jedynkowych.");
  EXPECT_EQ(st.okno.komentarze[4],
            "Zredukowany zbior implikantow 1 3  wystarcza do pokrycia wszystkich wierszy. To "
            "koniec algorytmu.");
}

TEST_F(Redukcja, FiftyCandidatesInAChainTakeEveryOtherOne) {
  // Row i is covered by implicants i+1 and i+2: no essential one, and the first of the
  // 2^50 - 1 subsets that covers is 1, 3, 5, ..., 49.
  std::vector<std::vector<int>> listy;
  for (int w = 0; w < 49; ++w) listy.push_back({w + 1, w + 2});
  Przygotuj(listy, 50, 6);
  Uruchom(Przycisk::Dzialaj);
  std::string oczekiwane;
  for (int k = 1; k <= 49; k += 2) oczekiwane += std::to_string(k) + " ";
  EXPECT_EQ(g.Implikanty->NumeryWybranych(), oczekiwane);
  EXPECT_EQ(g.MinimalnaLiczba, 25);
  EXPECT_EQ(st.okno.komentarz.front(),
            "Zredukowany zbior implikantow " + oczekiwane +
                " wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.");
}

TEST_F(Redukcja, ShowingTheChoiceMarksTheCoveredRowsAndNeverClears) {
  Przygotuj({{1}, {2}, {2}}, 2);
  g.Implikanty->Wybierz(2, true);
  g.PokazWybor(false);
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Znacznik, 0);
  EXPECT_EQ(g.Kratka->UwagiWierszy[2].Znacznik, 1);
  EXPECT_EQ(Kolory(*g.Kratka), "BBB,BBB,BBB|LLL");
  g.Kratka->UstawZnacznik(0, 1);
  g.PokazWybor(true);
  EXPECT_EQ(Kolory(*g.Kratka), "...,VVV,VVV|LLL");
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Znacznik, 1);
  EXPECT_TRUE(g.WszystkieOznaczone());
  g.ZerujZnaczniki();
  EXPECT_FALSE(g.WszystkieOznaczone());
}

}  // namespace
}  // namespace rovelin::testing
