#include <gtest/gtest.h>

#include <set>

#include "rovelin/core/Tablice.h"
#include "rovelin/core/term.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

// The in-place construction of the selection table, step by step as the teaching
// program describes it, to hold the on-demand selections against.
Tablica KombinacjeKrokPoKroku(int n) {
  Tablica t;
  Wymiaruj(t, (1 << n) - 1, n);
  const int ostatni = (1 << n) - 2;
  for (int i = 0; i < ostatni; ++i) {
    auto& w = t[i];
    int jedynki = 0;
    bool zero = false;
    bool zrobione = false;
    for (int c = n - 1; c >= 0 && !zrobione; --c) {
      if (w[c] == 1) {
        ++jedynki;
        if (zero) {
          w[c] = 0;
          for (int d = c + 1; d < n; ++d) w[d] = d <= c + jedynki ? 1 : 0;
          zrobione = true;
        }
      } else {
        zero = true;
        if (c == 0) {
          for (int d = 0; d < n; ++d) w[d] = d <= jedynki ? 1 : 0;
          zrobione = true;
        }
      }
    }
    t[i + 1] = t[i];
  }
  t[ostatni][0] = 1;
  return t;
}

std::vector<std::string> Teksty(int n) {
  TKombinacje k(n);
  std::vector<std::string> teksty;
  for (std::int64_t s = 0; s < k.Liczba(); ++s) teksty.push_back(k.Tekst(s));
  return teksty;
}

TEST(Kombinacje, ComeBySizeThenLeftmostColumnFirst) {
  EXPECT_EQ(Teksty(2), (std::vector<std::string>{"10", "01", "11"}));
  EXPECT_EQ(Teksty(3), (std::vector<std::string>{"100", "010", "001", "110", "101", "011", "111"}));
  const auto cztery = Teksty(4);
  EXPECT_EQ(
      std::vector<std::string>(cztery.begin(), cztery.begin() + 8),
      (std::vector<std::string>{"1000", "0100", "0010", "0001", "1100", "1010", "1001", "0110"}));
  EXPECT_EQ(cztery.back(), "1111");
  EXPECT_EQ(Teksty(1), (std::vector<std::string>{"1"}));
}

TEST(Kombinacje, MatchTheStepByStepTableAndRankBack) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const Tablica t = KombinacjeKrokPoKroku(n);
    TKombinacje k;
    GenerujKombinacje(n - 1, k);
    ASSERT_EQ(k.Liczba(), static_cast<std::int64_t>(t.size()));
    for (std::int64_t s = 0; s < k.Liczba(); ++s) {
      ASSERT_EQ(k.Tekst(s), WierszJakoTekst(t, static_cast<int>(s))) << s;
      ASSERT_EQ(k.Indeks(k.Maska(s)), s);
      ASSERT_EQ(k.IndeksTekstu(k.Tekst(s)), s);
    }
  }
  // Large tables rank back too, from both ends and the middle.
  for (int p : {20, 50}) {
    TKombinacje k(p);
    for (std::int64_t s :
         {std::int64_t{0}, std::int64_t{p}, k.Liczba() / 2, k.Liczba() - 2, k.Liczba() - 1})
      EXPECT_EQ(k.IndeksPozycji(k.Pozycje(s)), s);
    EXPECT_EQ(k.Tekst(k.Liczba() - 1), std::string(p, '1'));
  }
}

TEST(Kombinacje, TextsThatAreNoSelectionHaveNoIndex) {
  TKombinacje k(4);
  EXPECT_EQ(k.IndeksTekstu(""), -1);
  EXPECT_EQ(k.IndeksTekstu("0000"), -1);
  EXPECT_EQ(k.IndeksTekstu("101"), -1);
  EXPECT_EQ(k.IndeksTekstu("10x1"), -1);
  EXPECT_EQ(k.IndeksTekstu("1001"), 6);
}

struct Tabele : ::testing::Test {
  Stanowisko st;
  Glowny& g = st.g;
};

TEST_F(Tabele, RowValuesReadTheLeftmostColumnAsMostSignificant) {
  st.Tabela({"0101", "1000"}, {"1111"});
  EXPECT_EQ(WartoscWiersza(g.WierszeJedynkowe, 0), 5);
  EXPECT_EQ(WartoscWiersza(g.WierszeJedynkowe, 1), 8);
  EXPECT_EQ(WierszJakoTekst(g.WierszeZerowe, 0), "1111");
}

TEST_F(Tabele, TermTextsWriteEachLiteralWithItsElementNumber) {
  st.Tabela({"1010", "0110"}, {"1111"});
  GenerujKombinacje(3, g.Kombinacje);
  EXPECT_EQ(TekstImplikantu(g, 0, g.Kombinacje.IndeksTekstu("1001")), " X3~X0");
  EXPECT_EQ(TekstImplikantu(g, 1, g.Kombinacje.IndeksTekstu("1101")), "~X3 X2~X0");
  EXPECT_EQ(TekstImplikantu(g, 1, g.Kombinacje.IndeksTekstu("1111")), "~X3 X2 X1~X0");
}

TEST_F(Tabele, AbsorptionComparesOnlyTheSelectedColumns) {
  st.Tabela({"1010", "1110"}, {"1011", "0010"});
  GenerujKombinacje(3, g.Kombinacje);
  const std::int64_t x3x1 = g.Kombinacje.IndeksTekstu("1010");
  EXPECT_TRUE(Pochlania(g, 0, x3x1, g.WierszeZerowe, 0));
  EXPECT_FALSE(Pochlania(g, 0, x3x1, g.WierszeZerowe, 1));
  EXPECT_TRUE(Pochlania(g, 0, x3x1, g.WierszeJedynkowe, 1));
  EXPECT_FALSE(Pochlania(g, 0, g.Kombinacje.IndeksTekstu("0100"), g.WierszeJedynkowe, 1));
}

TEST_F(Tabele, RepeatedRowsAreFoundInTheirOrder) {
  struct Przypadek {
    std::vector<std::string> jedynki, zera;
    int wynik;
  };
  const Przypadek przypadki[] = {
      {{"00", "01"}, {"10"}, 0},       {{"00", "01", "00"}, {"11"}, 2},
      {{"01", "10"}, {"01"}, 2},        // a zeros row equal to ones row 0: m1 + 0, never 0
      {{"01", "10"}, {"11", "11"}, 3},  // zeros rows among themselves
      {{"01", "10", "01"}, {"10"}, 2},  // ones rows come first
  };
  for (const auto& p : przypadki) {
    st.Tabela(p.jedynki, p.zera);
    EXPECT_EQ(ZnajdzPowtorzenie(g), p.wynik);
  }
}

TEST_F(Tabele, RandomDataNeverRepeatsARowAndFillsAFullTable) {
  g.UtworzTabele(3, 5, 3);
  g.Losuj(7);
  std::set<std::string> wiersze;
  for (int a = 0; a < 5; ++a) wiersze.insert(WierszJakoTekst(g.WierszeJedynkowe, a));
  for (int a = 0; a < 3; ++a) wiersze.insert(WierszJakoTekst(g.WierszeZerowe, a));
  EXPECT_EQ(wiersze.size(), 8U);
  EXPECT_EQ(ZnajdzPowtorzenie(g), 0);
  // The view shows what was drawn.
  EXPECT_EQ(g.Kratka->PolaJedynek[2].Text, std::to_string(WartoscWiersza(g.WierszeJedynkowe, 2)));
  EXPECT_EQ(g.Kratka->Jedynka(2, 0).Checked, g.WierszeJedynkowe[2][0] == 1);

  Glowny::Wymiary w = g.UtworzTabele(20, 50, 50);
  g.Losuj(7);
  const std::string pierwszy = WierszJakoTekst(g.WierszeZerowe, 49);
  g.UtworzTabele(w.n, w.m1, w.m0);
  g.Losuj(7);
  EXPECT_EQ(WierszJakoTekst(g.WierszeZerowe, 49), pierwszy);
}

TEST_F(Tabele, RandomDataWithoutATableShowsTheMessageAndChangesNothing) {
  g.LosujClick();
  ASSERT_EQ(st.ui.messages.size(), 1U);
  EXPECT_EQ(st.ui.messages[0].text,
            "Brak Tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.ui.messages[0].caption, "Błąd");
  EXPECT_EQ(st.ui.messages[0].icon, platform::Icon::Error);
  EXPECT_EQ(g.Kratka, nullptr);
}

TEST(Wymiary, RowsShrinkUntilAllCanDiffer) {
  struct Przypadek {
    int n, m1, m0, m1po, m0po;
  };
  const Przypadek przypadki[] = {
      {2, 50, 50, 3, 1},  {3, 7, 3, 7, 1},      {3, 4, 4, 4, 4},
      {4, 10, 10, 10, 6}, {20, 50, 50, 50, 50}, {2, 1, 50, 1, 3},
  };
  for (const auto& p : przypadki) {
    const Glowny::Wymiary w = Glowny::OgraniczWymiary(p.n, p.m1, p.m0);
    EXPECT_EQ(w.m1, p.m1po) << p.n << " " << p.m1 << " " << p.m0;
    EXPECT_EQ(w.m0, p.m0po) << p.n << " " << p.m1 << " " << p.m0;
  }
}

TEST_F(Tabele, CreatingATableSizesEverythingAndStartsClean) {
  const Glowny::Wymiary w = g.UtworzTabele(4, 3, 2);
  EXPECT_EQ((std::vector<int>{w.n, w.m1, w.m0}), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(g.OstatniaKolumna, 3);
  EXPECT_EQ(g.OstatniJedynkowy, 2);
  EXPECT_EQ(g.OstatniZerowy, 1);
  EXPECT_EQ(g.TablicaImplikantow, (Tablica{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(g.Kratka->Jedynki.size(), 12U);
  EXPECT_EQ(g.Kratka->Zera[7].Tag, 7);
  EXPECT_EQ(g.Kratka->PolaZer[1].Text, "0");
  EXPECT_EQ(g.Kratka->UwagiWierszy[2].Caption, " ");
  EXPECT_EQ(Kolory(*g.Kratka), "BBBB,BBBB,BBBB|LLLL,LLLL");
  EXPECT_TRUE(g.TabelaCzysta);
  EXPECT_EQ(g.Pokrywanie->Wiersze(), 3);
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
}

TEST_F(Tabele, TheFunctionTextKeepsItsBlanks) {
  st.Tabela({"1010", "0001"}, {"1111"});
  GenerujKombinacje(3, g.Kombinacje);
  g.Implikanty->Dodaj(0, g.Kombinacje.IndeksTekstu("1001"), 0);  // " X3~X0"
  g.Implikanty->Dodaj(1, g.Kombinacje.IndeksTekstu("0010"), 1);  // "~X1"
  g.Implikanty->Dodaj(1, g.Kombinacje.IndeksTekstu("0001"), 2);  // " X0"
  EXPECT_EQ(g.Implikanty->Pozycja(1).Caption, "1    X3~X0");
  g.Implikanty->Wybierz(1, true);
  g.Implikanty->Wybierz(2, true);
  EXPECT_EQ(g.Implikanty->PostacFunkcji(), "F =  X3~X0 + ~X1 ");
  EXPECT_EQ(g.Implikanty->NumeryWybranych(), "1 2 ");
  EXPECT_TRUE(g.Implikanty->NieWszystkieWybrane());
  EXPECT_EQ(g.Implikanty->LiczbaWybranych(), 2);
  g.Implikanty->Wybierz(1, false);
  EXPECT_EQ(g.Implikanty->PostacFunkcji(), "F = ~X1 ");
}

}  // namespace
}  // namespace rovelin::testing
