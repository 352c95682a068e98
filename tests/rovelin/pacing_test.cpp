// How the five run buttons and the slowed mode pace a run: which steps comment, colour,
// pause ("p") and wait ("w"). Colours at each stop: ones rows | zeros rows, with
// B ones blue, b dim blue, L lime, l pale green, Y yellow, K khaki, V violet, R red,
// "." button face.
//
// The table: ones rows 01 and 11, zeros row 00. Row 01 tries selection 10 ("~X1"),
// which covers 00 (C: check, X: conflict), then 01 (" X0"), which covers no zeros row
// (C). " X0" is implicant 1 (F: found, R: recorded) and covers both ones rows; the
// search ends (E), the reduction shows the essential implicant (Z1, Z2) and ends with
// every implicant essential (KI) and the three lines of the function (+).

#include <gtest/gtest.h>

#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

struct PrzypadekTempa {
  const char* nazwa;
  Przycisk przycisk;
  bool spowolniony;
  const char* slad;
};

const PrzypadekTempa kPrzypadki[] = {
    {"B0", Przycisk::Dzialaj, false, "KI + + +"},
    {"B1", Przycisk::SpeedButton1, false,
     "C X w[Rb,..|Rl] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 w[VV,VV|..] Z2 "
     "w[VV,VV|..] "
     "KI + + +"},
    {"B2", Przycisk::SpeedButton2, false,
     "X w[Rb,..|Rl] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + +"},
    {"B3", Przycisk::SpeedButton3, false, "F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + +"},
    {"B4", Przycisk::SpeedButton4, false, "E w[VV,VV|..] Z1 w[VV,VV|..] Z2 w[VV,VV|..] KI + + +"},
    {"S B0", Przycisk::Dzialaj, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F R p[KY,KY|..] E p[VV,VV|..] Z1 p[VV,VV|..] Z2 p[VV,VV|..] KI "
     "+ + +"},
    {"S B1", Przycisk::SpeedButton1, true,
     "C X w[Rb,..|Rl] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 w[VV,VV|..] Z2 "
     "w[VV,VV|..] "
     "KI + + +"},
    {"S B2", Przycisk::SpeedButton2, true,
     "C X w[Rb,..|Rl] C p[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 p[VV,VV|..] Z2 "
     "p[VV,VV|..] "
     "KI + + +"},
    {"S B3", Przycisk::SpeedButton3, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] Z1 p[VV,VV|..] Z2 "
     "p[VV,VV|..] "
     "KI + + +"},
    {"S B4", Przycisk::SpeedButton4, true,
     "C X p[Rb,..|Rl] C p[bB,..|lL] F R p[KY,KY|..] E w[VV,VV|..] Z1 w[VV,VV|..] Z2 w[VV,VV|..] KI "
     "+ + +"},
};

TEST(Tempo, EachButtonAndTheSlowedModeCommentColourPauseAndWaitAtTheirSteps) {
  for (const PrzypadekTempa& p : kPrzypadki) {
    SCOPED_TRACE(p.nazwa);
    Stanowisko st;
    st.Tabela({"01", "11"}, {"00"});
    st.Uruchom(p.przycisk, p.spowolniony);
    EXPECT_EQ(st.okno.Slad(), p.slad);
    // Whatever the pacing, the run ends with the same result on screen.
    EXPECT_EQ(Kolory(*st.g.Kratka), "VV,VV|..");
    EXPECT_EQ(st.okno.komentarz,
              (std::vector<std::string>{
                  "Implikanty 1  pochłaniają wszystkie wiersze jedynkowe. Nie można "
                  "zredukować zbioru implikantów. To koniec algorytmu.",
                  "", "Funkcja ma postać:", "F =  X0 "}));
    EXPECT_EQ(st.g.Stan, 0);
    EXPECT_FALSE(st.g.TabelaCzysta);
    EXPECT_TRUE(st.g.ZadenDown());
    EXPECT_TRUE(st.okno.wlaczone[2] && st.okno.wlaczone[3]);
    EXPECT_TRUE(st.okno.narzedzia);
  }
}

TEST(Tempo, WithNoButtonDownEveryCheckIsShownAndWaitedFor) {
  Stanowisko st;
  st.Tabela({"01", "11"}, {"00"});
  st.zegar.stepPerReading = 10;  // events are processed before every selection tried
  // The user raises the button before each selection and presses SpeedButton3 at a wait.
  st.naZdarzenia = [&] {
    if (st.g.Stan == 1 && !st.g.ZadenDown()) st.okno.Nacisnij(Przycisk::SpeedButton3);
  };
  st.przycisk = Przycisk::SpeedButton3;
  st.Nacisnij(Przycisk::SpeedButton3);
  // No conflict commentary and no red: that is shown under S, B1 and B2 only.
  EXPECT_EQ(st.okno.Slad(),
            "C w[Bb,..|Ll] C w[bB,..|lL] F w[KY,..|..] R w[KY,KY|..] E w[VV,VV|..] KI + + +");
}

TEST(Tempo, ZeroTempoInTheSlowedModeCommentsEveryStepWithoutStopping) {
  Stanowisko st;
  st.Tabela({"01", "11"}, {"00"});
  st.okno.tempo = 0;
  st.Uruchom(Przycisk::Dzialaj, true);
  EXPECT_EQ(st.okno.Slad(), "C X C F R E Z1 Z2 KI + + +");
  EXPECT_EQ(st.ui.sleepCalls, 0);
  EXPECT_EQ(st.czekania, 0);
}

TEST(Tempo, ThePauseSleepsInSlicesAndAPressCutsItShort) {
  Stanowisko st;
  st.Tabela({"01", "11"}, {"00"});
  st.ui.onSleep = nullptr;
  st.g.Czekaj(15);
  EXPECT_EQ(st.ui.sleepCalls, 38);  // 750 ms in 20 ms slices
  EXPECT_EQ(st.ui.sleptMilliseconds, 760);

  st.ui.sleepCalls = 0;
  st.ui.onSleep = [&](int) {
    if (st.ui.sleepCalls == 3) st.g.DzialajClick(Przycisk::SpeedButton1);
  };
  st.g.Stan = 1;
  st.g.Czekaj(15);
  EXPECT_EQ(st.ui.sleepCalls, 3);
}

TEST(Tempo, PressingNextImplicantAtAWaitStopsNextAtTheFollowingImplicant) {
  Stanowisko st;
  // Row 000 tries several selections before its implicant; under SpeedButton1 the
  // first check already stops.
  st.Tabela({"000", "011", "110"}, {"001", "100"});
  st.naCzekanie = [&] { st.Nacisnij(Przycisk::SpeedButton3); };
  st.Uruchom(Przycisk::SpeedButton1);
  const std::string slad = st.okno.Slad();
  // The first stop is a check; the next one comes with the first implicant found.
  ASSERT_EQ(slad.substr(0, 2), "C ");
  const std::size_t pierwszeCzekanie = slad.find(" w[");
  const std::size_t drugieCzekanie = slad.find(" w[", pierwszeCzekanie + 1);
  const std::string miedzy = slad.substr(pierwszeCzekanie, drugieCzekanie - pierwszeCzekanie);
  EXPECT_NE(miedzy.find(" F"), std::string::npos) << slad;
  EXPECT_EQ(miedzy.find(" C"), std::string::npos) << slad;
}

TEST(Tempo, ClosingTheWindowAtAWaitFinishesTheRunSilently) {
  Stanowisko st;
  st.Tabela({"01", "11"}, {"00"});
  st.naCzekanie = [&] { st.g.FormClose(); };
  st.Uruchom(Przycisk::SpeedButton1);
  EXPECT_EQ(st.czekania, 1);
  EXPECT_EQ(st.g.Stan, 0);
  EXPECT_TRUE(st.okno.komentarz.empty());
  EXPECT_EQ(st.g.LiczbaImplikantow, 1);
}

}  // namespace
}  // namespace rovelin::testing
