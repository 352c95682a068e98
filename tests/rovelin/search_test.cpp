#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "rovelin/core/Tablice.h"
#include "rovelin/core/term.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

TEST(Szukanie, TwoElementsTheFirstSingleLiteralThatMissesTheZerosRowCoversBothRows) {
  Stanowisko st;
  st.Tabela({"00", "01"}, {"11"});
  st.Uruchom(Przycisk::Dzialaj);
  Glowny& g = st.g;
  ASSERT_EQ(g.LiczbaImplikantow, 1);
  EXPECT_EQ(g.TablicaImplikantow[0], (std::vector<std::int32_t>{0, 0, -1}));
  EXPECT_EQ(g.TablicaImplikantow[1], (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(g.Implikanty->Pozycja(1).Caption, "1   ~X1");
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Caption, "1");
  EXPECT_EQ(g.Kratka->UwagiWierszy[1].Caption, "1");
  EXPECT_EQ(g.Pokrywanie->Lista(1), (std::vector<int>{1}));
  EXPECT_EQ(g.MinimalnaLiczba, 1);
  EXPECT_EQ(st.okno.komentarz.back(), "F = ~X1 ");
}

TEST(Szukanie, NotesListEveryCoveringImplicantInOrder) {
  Stanowisko st;
  // 000 gives "~X2", covering 001 too; 111 then gives " X0", which covers 001 again.
  st.Tabela({"000", "111", "001"}, {"100", "110"});
  st.Uruchom(Przycisk::Dzialaj);
  Glowny& g = st.g;
  std::vector<std::string> uwagi;
  for (const auto& u : g.Kratka->UwagiWierszy) uwagi.push_back(u.Caption);
  std::vector<std::string> podpisy;
  for (const auto& p : g.Implikanty->Pozycje()) podpisy.push_back(p.Caption);
  EXPECT_EQ(podpisy, (std::vector<std::string>{"1   ~X2", "2    X0"}));
  EXPECT_EQ(uwagi, (std::vector<std::string>{"1", "2", "1,2"}));
}

TEST(Szukanie, ARepeatedRowStopsTheRunBeforeItStarts) {
  Stanowisko st;
  st.Tabela({"01", "10"}, {"11", "10"});
  st.Uruchom(Przycisk::SpeedButton1);
  Glowny& g = st.g;
  EXPECT_EQ(Kolory(*g.Kratka), "BB,BB|LL,RR");
  EXPECT_EQ(g.Kratka->PolaZer[1].Color, paleta::Czerwony);
  EXPECT_EQ(g.Kratka->PolaZer[0].Color, paleta::clWindow);
  EXPECT_EQ(st.okno.komentarz,
            (std::vector<std::string>{
                "Wiersz jest powtórzony!\r\nZmodyfikuj dane tak, aby nie było żadnych "
                "jednakowych wierszy."}));
  EXPECT_TRUE(g.ZadenDown());
  EXPECT_EQ(g.Stan, 0);
  EXPECT_TRUE(g.TabelaCzysta);
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
  EXPECT_EQ(st.czekania, 0);

  // A repeated ones row is shown the same way.
  st.Tabela({"01", "10", "01"}, {"11"});
  st.Uruchom(Przycisk::Dzialaj);
  EXPECT_EQ(Kolory(*g.Kratka), "BB,BB,RR|LL");
  EXPECT_EQ(g.Kratka->PolaJedynek[2].Color, paleta::Czerwony);
}

TEST(Szukanie, WithoutATableTheRunRefusesWithAMessage) {
  Stanowisko st;
  st.Uruchom(Przycisk::Dzialaj);
  ASSERT_EQ(st.ui.messages.size(), 1U);
  EXPECT_EQ(st.ui.messages[0].text,
            "Brak Tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.ui.messages[0].caption, "Błąd");
  EXPECT_EQ(st.ui.messages[0].icon, platform::Icon::Error);
  EXPECT_FALSE(st.okno.Wcisniety(Przycisk::Dzialaj));
}

TEST(Szukanie, APressDuringARunOnlyCutsThePauseShort) {
  Stanowisko st;
  st.Tabela({"01", "11"}, {"00"});
  int nacisniecia = 0;
  st.ui.onSleep = [&](int) {
    if (nacisniecia++ == 0) st.Nacisnij(Przycisk::SpeedButton4);  // during the first pause
  };
  st.Uruchom(Przycisk::Dzialaj, true);
  // The run went on (no second run started) and followed SpeedButton4 from then on.
  EXPECT_EQ(st.g.LiczbaImplikantow, 1);
  EXPECT_GT(st.czekania, 0);
}

// The brute-force view of the same method, to check the run against.
struct Sprawdzenie {
  const Glowny& g;

  bool Pokrywa(int r, std::int64_t s, const Tablica& t, int w) const {
    return Pochlania(g, r, s, t, w);
  }
  bool OmijaZera(int r, std::int64_t s) const {
    for (int k = 0; k < g.m0(); ++k)
      if (Pokrywa(r, s, g.WierszeZerowe, k)) return false;
    return true;
  }
  std::uint64_t Wiersze(int numer) const {
    std::uint64_t m = 0;
    for (int w = 0; w < g.m1(); ++w)
      if (Pokrywa(g.TablicaImplikantow[numer - 1][0], g.TablicaImplikantow[numer - 1][1],
                  g.WierszeJedynkowe, w))
        m |= std::uint64_t{1} << w;
    return m;
  }
};

TEST(Szukanie, RandomTablesGivePrimeImplicantsAndASmallestCover) {
  std::mt19937 los(614);
  for (int proba = 0; proba < 150; ++proba) {
    const int n = 2 + static_cast<int>(los() % 7);
    const int m1 = 1 + static_cast<int>(los() % 12);
    const int m0 = 1 + static_cast<int>(los() % 12);
    Stanowisko st;
    Glowny& g = st.g;
    g.UtworzTabele(n, m1, m0);
    g.Losuj(static_cast<std::uint32_t>(los()));
    st.Uruchom(Przycisk::Dzialaj);
    SCOPED_TRACE("try " + std::to_string(proba) + " n " + std::to_string(n));
    const Sprawdzenie sp{g};
    const int P = g.LiczbaImplikantow;
    const std::uint64_t wszystkie = (std::uint64_t{1} << g.m1()) - 1;
    std::uint64_t pokryte = 0;
    for (int k = 1; k <= P; ++k) {
      const int r = g.TablicaImplikantow[k - 1][0];
      const std::int64_t s = g.TablicaImplikantow[k - 1][1];
      ASSERT_TRUE(sp.Pokrywa(r, s, g.WierszeJedynkowe, r));
      ASSERT_TRUE(sp.OmijaZera(r, s));
      // The first selection in order that misses every zeros row: the fewest literals.
      for (std::int64_t t = 0; t < s; ++t) ASSERT_FALSE(sp.OmijaZera(r, t)) << k;
      // Taken from the first ones row that no earlier implicant covered.
      for (int w = 0; w < r; ++w) ASSERT_TRUE((pokryte >> w) & 1U) << k;
      ASSERT_FALSE((pokryte >> r) & 1U);
      pokryte |= sp.Wiersze(k);
    }
    ASSERT_EQ(pokryte, wszystkie);

    std::uint64_t wybrane = 0;
    int liczba = 0;
    for (const auto& p : g.Implikanty->Pozycje())
      if (p.Wybrany) {
        wybrane |= sp.Wiersze(p.Numer);
        ++liczba;
      }
    ASSERT_EQ(wybrane, wszystkie);
    ASSERT_EQ(liczba, g.MinimalnaLiczba);
    // No smaller subset of the implicants found covers every ones row.
    if (P <= 16) {
      for (std::uint32_t podzbior = 1; podzbior < (1U << P); ++podzbior) {
        if (std::popcount(podzbior) >= liczba) continue;
        std::uint64_t m = 0;
        for (int k = 1; k <= P; ++k)
          if ((podzbior >> (k - 1)) & 1U) m |= sp.Wiersze(k);
        ASSERT_NE(m, wszystkie) << "subset " << podzbior;
      }
    }
  }
}

TEST(Szukanie, WalkingEverySelectionAndSubsetFindsWhatTheJumpsFind) {
  // The slowed mode with a tempo tries the selections and the subsets one by one; with
  // "Wykonaj algorytm" alone the run jumps to the first that fits. Both must agree.
  std::mt19937 los(1214);
  for (int proba = 0; proba < 40; ++proba) {
    const int n = 3 + static_cast<int>(los() % 8);
    const int m1 = 2 + static_cast<int>(los() % 14);
    const int m0 = 1 + static_cast<int>(los() % 10);
    const std::uint32_t ziarno = los();
    SCOPED_TRACE("try " + std::to_string(proba));
    Stanowisko skoki, kroki;
    for (Stanowisko* st : {&skoki, &kroki}) {
      st->g.UtworzTabele(n, m1, m0);
      st->g.Losuj(ziarno);
      st->ui.onSleep = nullptr;
    }
    skoki.Uruchom(Przycisk::Dzialaj);
    kroki.Uruchom(Przycisk::Dzialaj, true);
    ASSERT_GT(kroki.ui.sleepCalls, 0);
    EXPECT_EQ(skoki.g.TablicaImplikantow, kroki.g.TablicaImplikantow);
    EXPECT_EQ(skoki.g.Implikanty->NumeryWybranych(), kroki.g.Implikanty->NumeryWybranych());
    EXPECT_EQ(skoki.okno.komentarz, kroki.okno.komentarz);
  }
}

}  // namespace
}  // namespace rovelin::testing
