/*
 * Drives the table of cells through the window object g held by a Stanowisko: typing row values,
 * clicking single cells, showing the rows and clicking the empty area. A row is a vector of bits
 * with the most significant variable first, and a field's text is that row's number, so each test
 * checks both sides. Other tests check that a click after a run clears its results, and that cells
 * ignore input while a run waits.
 */
#include <gtest/gtest.h>

#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

// st is declared before g, so the reference binds to an already constructed member.
struct Kratka : ::testing::Test {
  Stanowisko st;
  Glowny& g = st.g;
};

TEST_F(Kratka, TypingAValueSetsTheCellsAndLeavingTheFieldLimitsIt) {
  g.UtworzTabele(4, 2, 1);
  // With 4 variables, "5" is 0101, so cells 1 and 3 are checked and cells 0 and 2 are not.
  g.Kratka->UstawTekstPola(false, 0, "5");
  EXPECT_EQ(g.WierszeJedynkowe[0], (std::vector<std::int32_t>{0, 1, 0, 1}));
  EXPECT_TRUE(g.Kratka->Jedynka(0, 1).Checked);
  EXPECT_FALSE(g.Kratka->Jedynka(0, 2).Checked);
  EXPECT_EQ(g.Kratka->PolaJedynek[0].Color, paleta::clWindow);

  // 20 exceeds 15, the largest 4-bit value. The cells become all ones at once, while the text
  // stays until the field is left and PoWyjsciu limits it to 15.
  g.Kratka->UstawTekstPola(true, 0, "20");
  EXPECT_EQ(g.WierszeZerowe[0], (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "20");
  g.Kratka->PoWyjsciu(true, 0);
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "15");

  // A negative value clears the cells but keeps its text, while text that is not a number is
  // replaced with 0 at once.
  g.Kratka->UstawTekstPola(false, 1, "-3");
  EXPECT_EQ(g.WierszeJedynkowe[1], (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "-3");
  g.Kratka->UstawTekstPola(false, 1, "x7");
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "0");
}

TEST_F(Kratka, ClickingACellTogglesItAndUpdatesTheValue) {
  g.UtworzTabele(4, 1, 1);
  // Cell 0 is the most significant of 4, so checking it gives 1000 = 8. Cell 3 of the zeros row is
  // the least significant, toggling the value from 0 to 1 and back.
  g.Kratka->KliknijJedynke(0);
  EXPECT_EQ(g.WierszeJedynkowe[0][0], 1);
  EXPECT_EQ(g.Kratka->PolaJedynek[0].Text, "8");
  g.Kratka->KliknijZero(3);
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "1");
  g.Kratka->KliknijZero(3);
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "0");
}

TEST_F(Kratka, ClickingACellAfterARunClearsTheResultFirst) {
  st.Tabela({"01", "11"}, {"00"});
  st.Uruchom(Przycisk::Dzialaj);
  ASSERT_FALSE(g.TabelaCzysta);
  // One click both changes the cell and clears the run's notes, implicant list, commentary and
  // colours. The field then shows 11 = 3.
  g.Kratka->KliknijJedynke(0);  // row 01 becomes 11
  EXPECT_TRUE(g.TabelaCzysta);
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Caption, "");
  EXPECT_EQ(g.Kratka->UwagiWierszy[1].Caption, "");
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
  EXPECT_EQ(st.okno.komentarz, std::vector<std::string>{""});
  EXPECT_EQ(Kolory(*g.Kratka), "BB,BB|LL");
  EXPECT_EQ(g.Kratka->PolaJedynek[0].Text, "3");
}

TEST_F(Kratka, CellsDoNotReactDuringARun) {
  st.Tabela({"01", "11"}, {"00"});
  std::vector<bool> wlaczone;
  // naCzekanie runs while the run waits, so the states recorded here are those during the run. The
  // clicks made here must leave the rows equal to the table's 01 and 00.
  st.naCzekanie = [&] {
    wlaczone = {g.Kratka->Jedynka(0, 0).ShowHint, g.Kratka->PolaJedynek[0].Enabled,
                st.okno.narzedzia};
    g.Kratka->KliknijJedynke(0);
    g.Kratka->KliknijZero(0);
    st.Nacisnij(Przycisk::Dzialaj);
  };
  st.Uruchom(Przycisk::SpeedButton1);
  EXPECT_EQ(wlaczone, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(g.WierszeJedynkowe[0], (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(g.WierszeZerowe[0], (std::vector<std::int32_t>{0, 0}));
  EXPECT_TRUE(g.Kratka->Jedynka(0, 0).ShowHint);
  EXPECT_TRUE(st.okno.narzedzia);
}

TEST_F(Kratka, ShowingTheTablesFillsCellsAndFieldsAndEmptiesTheNotes) {
  g.UtworzTabele(3, 2, 1);
  g.WierszeJedynkowe[1] = {1, 0, 1};
  // Pokaz derives the field text from the rows, so {1, 0, 1} shows as 5.
  g.Kratka->Pokaz();
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "5");
  EXPECT_TRUE(g.Kratka->Jedynka(1, 2).Checked);
  EXPECT_EQ(g.Kratka->UwagiWierszy[0].Caption, "");
  EXPECT_FALSE(g.Wczytywanie);
}

TEST_F(Kratka, AClickOnTheEmptyAreaClearsAResultAndKeepsTheCellValues) {
  g.ScrollBoxClick();  // no table: nothing happens
  st.Tabela({"01", "11"}, {"00"});
  st.Uruchom(Przycisk::Dzialaj);
  // Unlike a cell click, this clears only the results; the rows and field text stay.
  g.ScrollBoxClick();
  EXPECT_EQ(g.WierszeJedynkowe[1], (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "3");
  EXPECT_EQ(Kolory(*g.Kratka), "BB,BB|LL");
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Color, paleta::Bialy);
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
  EXPECT_EQ(g.Kratka->UwagiWierszy[1].Caption, "");
  EXPECT_EQ(st.okno.komentarz, std::vector<std::string>{""});
  EXPECT_TRUE(g.TabelaCzysta);
}

}  // namespace
}  // namespace rovelin::testing
