/*
 * Drives the learning mode through OknoStanowisko. TrybPClick enters it; the tests then pick
 * literal cells with JedynkaClick and confirm each step with KrokNaukiClick. Stan moves from 2
 * (mark an implicant) to 3 (mark the rows it covers), back to 2, then to 4 (choose the
 * implicants), and ends at 0 with a summary in Komentarz. Wrong confirmations are counted in Bledy
 * and hints in Podpowiedzi. Kolory lists the ones rows, separated by commas, then the zeros rows
 * after a bar, one letter per cell, with '.' for an unmarked cell.
 */
#include <gtest/gtest.h>

#include "tests/rovelin/okno_stanowisko.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

// Ones 000, 010, 011 and zeros 001: implicant 1 is ~X0 (from row 1, covering rows 1
// and 2), implicant 2 is X1 (from row 3, covering rows 2 and 3); both are needed.
struct Nauka : ::testing::Test, OknoStanowisko {
  // Entering runs the search first. Stan 2 is the state that waits for a marked implicant.
  void SetUp() override {
    Tabela({"000", "010", "011"}, {"001"});
    okno.TrybPClick();
    ASSERT_EQ(g.Stan, 2);
  }
  // Cells are tagged row-major, so with n = 3 a click on row 1, column 1 sends tag 4.
  void Kliknij(int wiersz, int c) { okno.JedynkaClick(Tag(wiersz, c)); }
};

TEST_F(Nauka, EnteringPreparesTheAnswersAndShowsTheLearningToolBar) {
  EXPECT_EQ(okno.Komentarz, std::vector<std::string>{"Zaznacz implikant prosty."});
  EXPECT_FALSE(okno.ControlBarPrezentacjaVisible);
  EXPECT_TRUE(okno.ControlBarNaukaVisible);
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
  // Both prepared rows of TablicaImplikantow end in -1.
  EXPECT_EQ(g.MinimalnaLiczba, 2);
  EXPECT_EQ(g.TablicaImplikantow[0], (std::vector<std::int32_t>{0, 2, -1}));
  EXPECT_EQ(g.TablicaImplikantow[1], (std::vector<std::int32_t>{2, 1, -1}));
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,...|...");
  EXPECT_FALSE(g.Kratka->PolaJedynek[0].Enabled);
  EXPECT_TRUE(g.Kratka->Jedynki[0].ShowHint);
  EXPECT_TRUE(okno.Wcisniety(Przycisk::Dzialaj));

  // Cells react but keep their values; zeros cells do nothing.
  Kliknij(1, 1);
  // In this mode a zeros cell click leaves its check box unset.
  okno.ZeroClick(0);
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "2");
  EXPECT_TRUE(g.Kratka->Jedynka(1, 1).Checked);
  EXPECT_FALSE(g.Kratka->Zero(0, 0).Checked);

  // Pressing the mode button again returns to Stan 0 and restores the presentation bar and enabled
  // value fields.
  okno.TrybPClick();
  EXPECT_EQ(g.Stan, 0);
  EXPECT_TRUE(okno.ControlBarPrezentacjaVisible);
  EXPECT_FALSE(okno.ControlBarNaukaVisible);
  EXPECT_TRUE(g.Kratka->PolaJedynek[0].Enabled);
  EXPECT_FALSE(okno.Wcisniety(Przycisk::Dzialaj));
  EXPECT_EQ(okno.Komentarz, std::vector<std::string>{"Zaznacz implikant prosty."});
}

TEST_F(Nauka, PhaseOneChecksEveryWrongAnswerAndCountsTheMistakes) {
  okno.KrokNaukiClick();
  // Confirming with nothing marked is the first counted mistake.
  EXPECT_EQ(Ostatnia(), "Nie wybrano żadnego implikanta.");
  EXPECT_EQ(g.Bledy, 1);

  // Row 0 is still uncovered, so marking in row 2 is refused.
  Kliknij(2, 0);  // a row below the first uncovered one
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,Bbb|...");
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "To nie jest pierwszy niepokryty wiersz.");
  EXPECT_EQ(g.Bledy, 2);

  Kliknij(0, 1);
  Kliknij(0, 2);  // ~X1~X0: valid, but one literal too many
  EXPECT_EQ(Kolory(*g.Kratka), "bBB,...,...|...");
  // This is the third mistake; the zeros-row case below makes it four.
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.");

  Kliknij(0, 2);
  Kliknij(0, 1);  // no literal left: the row goes blank
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,...|...");
  // ~X2 fixes the first digit to 0, which holds zeros row 001, so that row is shown red and
  // CzerwoneZera is set.
  Kliknij(0, 0);  // ~X2 covers the zeros row
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "To nie jest implikant, bo pochłania rownież wiersz zerowy.");
  EXPECT_EQ(Kolory(*g.Kratka), "Bbb,...,...|Rll");
  EXPECT_TRUE(g.Kratka->CzerwoneZera);
  EXPECT_EQ(g.Bledy, 4);

  // Clearing the last literal also clears the red zeros row and restores the prompt.
  Kliknij(0, 0);
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,...|...");
  EXPECT_FALSE(g.Kratka->CzerwoneZera);
  EXPECT_EQ(Ostatnia(), "Zaznacz implikant prosty.");
  Kliknij(0, 2);
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(),
            "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz "
            "wiersze pochłaniane przez ten implikant.");
  // A right answer adds no mistake and lists the implicant with its number.
  EXPECT_EQ(g.Bledy, 4);
  EXPECT_EQ(g.Stan, 3);
  ASSERT_EQ(g.Implikanty->Liczba(), 1);
  EXPECT_EQ(g.Implikanty->Pozycja(1).Caption, "1   ~X0");
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,...|...");
}

TEST_F(Nauka, ARightImplicantAfterTwoWrongTriesLeavesTwoMistakes) {
  // The two wrong tries are the empty confirmation and row 1 while row 0 is uncovered.
  okno.KrokNaukiClick();
  Kliknij(1, 1);
  okno.KrokNaukiClick();
  Kliknij(0, 2);
  okno.KrokNaukiClick();
  EXPECT_EQ(g.Stan, 3);
  EXPECT_EQ(g.Bledy, 2);
}

TEST_F(Nauka, AWholeSessionWithMarkedRowsAndAChosenCover) {
  Kliknij(0, 2);
  okno.KrokNaukiClick();

  Kliknij(0, 0);  // phase 2: mark row 0 only
  EXPECT_EQ(Ostatnia(), "Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.");
  EXPECT_EQ(Kolory(*g.Kratka), "KKY,...,...|...");
  // While marked, a row's note shows the implicant number; unmarking empties the note and leaves
  // the row's coverage list empty.
  Kliknij(2, 1);  // a wrong row, marked and unmarked again
  EXPECT_EQ(g.Kratka->UwagiWierszy[2].Caption, "1");
  Kliknij(2, 1);
  EXPECT_EQ(g.Kratka->UwagiWierszy[2].Caption, "");
  EXPECT_TRUE(g.Pokrywanie->Lista(2).empty());
  // ~X0 also covers row 1, so marking only row 0 is wrong.
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "Nie zaznaczono właściwych wierszy.");
  EXPECT_EQ(g.Bledy, 1);
  Kliknij(1, 0);
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "Szukaj kolejnego implikanta.");
  EXPECT_EQ(g.Stan, 2);
  EXPECT_EQ(g.LiczbaImplikantow, 1);

  // Row 1 is covered by implicant 1 already, so searching there counts as a mistake.
  Kliknij(1, 1);  // row 1 is covered already
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(),
            "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym "
            "niepokrytym wierszu.");
  Kliknij(2, 1);
  okno.KrokNaukiClick();
  ASSERT_EQ(g.Stan, 3);
  Kliknij(1, 0);
  Kliknij(2, 0);
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(),
            "Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.");
  EXPECT_EQ(g.Stan, 4);
  // Row 1 is covered by both implicants, so its note lists both numbers.
  EXPECT_EQ(g.Kratka->UwagiWierszy[1].Caption, "1,2");
  EXPECT_EQ(Kolory(*g.Kratka), "...,...,...|...");

  // Choosing an implicant colours the rows it covers, here rows 0 and 1.
  okno.ImplikantClick(1);
  EXPECT_EQ(Kolory(*g.Kratka), "VVV,VVV,...|...");
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "Nie wszystkie wiersze zostały pokryte.");
  okno.ImplikantClick(2);
  okno.KrokNaukiClick();
  // The three mistakes are the wrong rows, the covered row and the incomplete cover.
  EXPECT_EQ(g.Stan, 0);
  EXPECT_EQ(okno.Komentarz,
            (std::vector<std::string>{"1 2  to minimalny zbiór implikantów stanowiący rozwiązanie.",
                                      "", "Funkcja ma postać:", "F = ~X0 +  X1 ", "",
                                      "Popełnionych błędów: 3", "Udzielonych podpowiedzi: 0"}));
  EXPECT_TRUE(okno.ControlBarPrezentacjaVisible);
}

// Ones 010, 100, 000, 111 and zeros 101: implicants ~X2, ~X0 and X1, of which the
// last two suffice.
struct NaukaZNadmiarem : ::testing::Test, OknoStanowisko {
  void SetUp() override {
    Tabela({"010", "100", "000", "111"}, {"101"});
    okno.TrybPClick();
  }
};

TEST_F(NaukaZNadmiarem, HintsAtEveryStepGiveTwoPPlusOneAndNoMistakes) {
  // The loop is capped at 20 presses. The expected 2 * 3 + 1 hints are two per implicant, one to
  // find it and one to mark its rows, plus one for the cover.
  for (int krok = 0; krok < 20 && g.Stan != 0; ++krok) okno.PodpowiedzClick();
  EXPECT_EQ(g.Stan, 0);
  EXPECT_EQ(g.Podpowiedzi, 2 * 3 + 1);
  EXPECT_EQ(okno.Komentarz,
            (std::vector<std::string>{"2 3  to minimalny zbiór implikantów stanowiący rozwiązanie.",
                                      "", "Funkcja ma postać:", "F = ~X0 +  X1 ", "",
                                      "Popełnionych błędów: 0", "Udzielonych podpowiedzi: 7"}));
  EXPECT_FALSE(g.TrybCichy);
  EXPECT_EQ(Kolory(*g.Kratka), "VVV,VVV,VVV,VVV|...");
  // Implicant 1 is left out of the cover and keeps the plain face, while chosen implicant 2 is
  // coloured.
  EXPECT_EQ(g.Implikanty->Pozycja(1).Color, paleta::clBtnFace);
  EXPECT_EQ(g.Implikanty->Pozycja(2).Color, paleta::Fiolet);
}

TEST_F(NaukaZNadmiarem, HintsShowTheImplicantAndTheRowsItCovers) {
  okno.PodpowiedzClick();
  EXPECT_EQ(Ostatnia(),
            "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz "
            "wiersze pokrywane przez ten implikant.");
  EXPECT_EQ(Kolory(*g.Kratka), "Bbb,...,...,...|...");
  okno.PodpowiedzClick();
  EXPECT_EQ(Ostatnia(), "Szukaj kolejnego implikanta.");
  // Implicant 1, ~X2, covers rows 010 and 000, which are rows 0 and 2.
  EXPECT_EQ(Kolory(*g.Kratka), "YKK,...,YKK,...|...");
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Caption, "1");
  EXPECT_EQ(g.Kratka->UwagiWierszy[2].Caption, "1");
  // The yellow rows are covered: a confirmation without another click stops there.
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(),
            "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym "
            "niepokrytym wierszu.");
}

TEST_F(NaukaZNadmiarem, SelectingEveryImplicantWhenFewerSufficeIsAMistake) {
  // Six hints find and mark all three implicants, which reaches the choice state.
  for (int krok = 0; krok < 6; ++krok) okno.PodpowiedzClick();
  ASSERT_EQ(g.Stan, 4);
  for (int k = 1; k <= 3; ++k) okno.ImplikantClick(k);
  okno.KrokNaukiClick();
  EXPECT_EQ(Ostatnia(), "Wiersze można pokryć mniejszą liczbą implikantów niż 1 2 3 .");
  EXPECT_EQ(g.Bledy, 1);
  // Deselecting implicant 1 leaves 2 and 3, which ends the session with one mistake.
  okno.ImplikantClick(1);
  okno.KrokNaukiClick();
  EXPECT_EQ(g.Stan, 0);
  EXPECT_EQ(okno.Komentarz[5], "Popełnionych błędów: 1");
  EXPECT_EQ(okno.Komentarz[6], "Udzielonych podpowiedzi: 6");
}

TEST(NaukaOdmowy, EnteringWithoutATableOrWithARepeatedRowIsRefused) {
  OknoStanowisko st;
  st.okno.TrybPClick();
  EXPECT_EQ(st.ui.LastMessage().text,
            "Brak Tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.g.Stan, 0);
  EXPECT_TRUE(st.okno.ControlBarPrezentacjaVisible);

  // Row 10 is given both as a ones row and as a zeros row, so entry is refused.
  st.Tabela({"01", "10"}, {"10"});
  st.okno.TrybPClick();
  EXPECT_EQ(st.g.Stan, 0);
  EXPECT_EQ(st.okno.Komentarz.at(0), "Wiersz jest powtórzony!");
  EXPECT_FALSE(st.okno.ControlBarNaukaVisible);
}

TEST(NaukaOdmowy, PressesDuringTheSilentRunOnlyCutPausesShort) {
  OknoStanowisko st;
  st.Tabela({"010", "100", "000", "111"}, {"101"});
  // With the clock stepping 20 per reading, the search handles events during Stan 1. Each handled
  // batch presses Dzialaj and the scroll box.
  st.zegar.stepPerReading = 20;  // the search processes events now and then
  int nacisniecia = 0;
  st.ui.onProcessEvents = [&] {
    if (st.g.Stan != 1) return;
    ++nacisniecia;
    st.okno.PrzyciskClick(Przycisk::Dzialaj);
    st.okno.ScrollBoxClick();
  };
  st.okno.TrybPClick();
  // The presses did happen, yet the search still ends in Stan 2 with the same minimal count and
  // Dzialaj still down.
  EXPECT_GT(nacisniecia, 0);
  EXPECT_EQ(st.g.Stan, 2);
  EXPECT_EQ(st.g.MinimalnaLiczba, 2);
  EXPECT_TRUE(st.okno.Wcisniety(Przycisk::Dzialaj));
}

}  // namespace
}  // namespace rovelin::testing
