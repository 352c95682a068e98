/*
 * Drives the window model through its click handlers on the OknoStanowisko fixture, which supplies
 * the window `okno`, the program object `g`, a recording `ui` for messages and help, and a
 * settable `zegar`. Each test sets the spin fields or fills a table with Tabela, calls a handler,
 * then checks window state, table fields and colours, commentary lines and the implicant list.
 * Runs that wait are steered from `ui.onProcessEvents`, so presses and closes happen in the middle
 * of a run.
 */
#include <gtest/gtest.h>

#include "tests/rovelin/okno_stanowisko.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

// Mixes the gtest base with the fixture, so each TEST_F starts from a fresh window and program
// object.
struct Okno : ::testing::Test, OknoStanowisko {};

TEST_F(Okno, CreatingATableHoldsTheDimensionsSoThatRowsCanDiffer) {
  // n and the typed ones and zeros counts, then the counts expected after confirming.
  struct Przypadek {
    int n, m1, m0, m1Po, m0Po;
  };
  // The row counts are held to the 2^n rows that exist, with at least one zeros row. For example,
  // {2, 50, 50}: 4 rows exist, so ones drop to 3 and zeros to 1. {2, 1, 50} keeps 1 ones row and
  // leaves 4 - 1 = 3 zeros rows. {3, 7, 3} fills 7 of 8 rows, leaving 1.
  for (const Przypadek& p :
       {Przypadek{2, 50, 50, 3, 1}, Przypadek{3, 7, 3, 7, 1}, Przypadek{2, 1, 50, 1, 3},
        Przypadek{20, 50, 50, 50, 50}, Przypadek{4, 10, 6, 10, 6}}) {
    SCOPED_TRACE(::testing::Message() << p.n << " " << p.m1 << " " << p.m0);
    okno.Spink.Ustaw(p.n);
    okno.Spin1.Ustaw(p.m1);
    okno.Spin0.Ustaw(p.m0);
    // Read before the click, so the table version can be checked to rise by exactly one.
    const int wersja = okno.WersjaTabeli;
    okno.WymiaryClick();
    EXPECT_EQ(okno.Spin1.Value, p.m1Po);
    EXPECT_EQ(okno.Spin0.Value, p.m0Po);
    EXPECT_EQ(g.m1(), p.m1Po);
    EXPECT_EQ(g.m0(), p.m0Po);
    EXPECT_EQ(g.n(), p.n);
    EXPECT_EQ(okno.Caption, "Rovelin - beznazwy");
    EXPECT_EQ(okno.WersjaTabeli, wersja + 1);
    // New value fields start at "0".
    EXPECT_EQ(g.Kratka->PolaJedynek.back().Text, "0");
  }
}

// Ustaw clamps: the variable count stays within 2..20 and the row counts within 1..50, whether the
// typed value is too low or too high.
TEST_F(Okno, SpinFieldsHoldTypedValuesToTheirRanges) {
  okno.Spink.Ustaw(1);
  okno.Spin1.Ustaw(51);
  okno.Spin0.Ustaw(-4);
  EXPECT_EQ(okno.Spink.Value, 2);
  EXPECT_EQ(okno.Spin1.Value, 50);
  EXPECT_EQ(okno.Spin0.Value, 1);
  okno.Spink.Ustaw(21);
  EXPECT_EQ(okno.Spink.Value, 20);
}

// Without a table, the fill only shows the error and creates nothing.
TEST_F(Okno, RandomFillWithoutATableShowsTheMessageAndChangesNothing) {
  okno.LosujClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Brak Tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
  EXPECT_EQ(g.Kratka, nullptr);

  okno.Spink.Ustaw(3);
  okno.Spin1.Ustaw(5);
  okno.Spin0.Ustaw(3);
  okno.WymiaryClick();
  zegar.milliseconds = 1234;
  okno.LosujClick();
  std::vector<std::string> wartosci;
  for (const auto& pole : g.Kratka->PolaJedynek) wartosci.push_back(pole.Text);
  for (const auto& pole : g.Kratka->PolaZer) wartosci.push_back(pole.Text);
  // Sorted because only the set of values is checked. 5 ones rows and 3 zeros rows for n = 3 hold
  // each of the 8 values 0..7 exactly once, so no two rows repeat.
  std::sort(wartosci.begin(), wartosci.end());
  EXPECT_EQ(wartosci, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
  // Kolory gives one letter per cell, commas between rows, and "|" between the ones rows and the
  // zeros rows.
  EXPECT_EQ(Kolory(*g.Kratka), "BBB,BBB,BBB,BBB,BBB|LLL,LLL,LLL");
}

TEST_F(Okno, TheSlowDownSwitchShowsAndHidesTheSlider) {
  // Spin1 is set to white first, so the check shows that the switch restores its own colour.
  okno.Spin1.Color = paleta::Bialy;
  okno.SpowalniaczClick();
  EXPECT_TRUE(okno.TrackBarVisible);
  EXPECT_TRUE(g.TrybSpowolniony);
  EXPECT_EQ(okno.ToolButton4Width, 1);
  EXPECT_EQ(okno.Spin1.Color, paleta::Jedynki);
  EXPECT_EQ(okno.Spin0.Color, paleta::Zera);
  okno.SpowalniaczClick();
  EXPECT_FALSE(okno.TrackBarVisible);
  EXPECT_FALSE(g.TrybSpowolniony);
  EXPECT_EQ(okno.ToolButton4Width, 1);
  EXPECT_EQ(okno.TrackBarPosition, 15);
}

// Ones rows 010, 100, 000 and 111 against zeros row 101 reduce to two terms, while three
// implicants are listed.
TEST_F(Okno, ARunToTheEndEndsWithTheFunctionAndRaisesTheButtons) {
  Tabela({"010", "100", "000", "111"}, {"101"});
  okno.PrzyciskClick(Przycisk::Dzialaj);
  EXPECT_EQ(g.Stan, 0);
  EXPECT_EQ(okno.Down, (std::array<bool, 5>{}));
  ASSERT_GE(okno.Komentarz.size(), 3u);
  // The run ends with a blank line, the header and the function as the last three memo lines.
  EXPECT_EQ(okno.Komentarz[okno.Komentarz.size() - 3], "");
  EXPECT_EQ(okno.Komentarz[okno.Komentarz.size() - 2], "Funkcja ma postać:");
  EXPECT_EQ(okno.Komentarz.back(), "F = ~X0 +  X1 ");
  ASSERT_EQ(g.Implikanty->Liczba(), 3);
  EXPECT_EQ(g.Implikanty->Pozycja(1).Caption, "1   ~X2");
  EXPECT_EQ(g.Implikanty->Pozycja(2).Caption, "2   ~X0");
  EXPECT_EQ(g.Implikanty->Pozycja(3).Caption, "3    X1");
  EXPECT_TRUE(okno.NarzedziaEnabled);
}

// A row entered twice (01 among both ones and zeros) stops the run at once and paints the zeros
// field red.
TEST_F(Okno, ARepeatedRowSplitsItsCommentaryIntoTwoMemoLines) {
  Tabela({"01", "11"}, {"01"});
  okno.PrzyciskClick(Przycisk::Dzialaj);
  EXPECT_EQ(okno.Komentarz, (std::vector<std::string>{
                                "Wiersz jest powtórzony!",
                                "Zmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy."}));
  EXPECT_EQ(g.Kratka->PolaZer[0].Color, paleta::Czerwony);
  EXPECT_EQ(okno.Down, (std::array<bool, 5>{}));
}

TEST_F(Okno, PressingTheDownButtonDuringARunRaisesIt) {
  Tabela({"010", "100", "000", "111"}, {"101"});
  int czekania = 0;
  std::vector<std::array<bool, 5>> poNacisnieciu;
  ui.onProcessEvents = [&] {
    // Acts only while a run is going (Stan 1) and waiting with no button down.
    if (!g.ZadenDown() || g.Stan != 1) return;
    // The run waits: the first time press SpeedButton3 twice (down, then up again),
    // afterwards press Dzialaj to finish.
    if (czekania++ == 0) {
      okno.PrzyciskClick(Przycisk::SpeedButton3);
      poNacisnieciu.push_back(okno.Down);
      okno.PrzyciskClick(Przycisk::SpeedButton3);
      poNacisnieciu.push_back(okno.Down);
    } else {
      okno.PrzyciskClick(Przycisk::Dzialaj);
    }
  };
  okno.PrzyciskClick(Przycisk::SpeedButton1);
  // Index 3 of Down is SpeedButton3, so the first press leaves only it down and the second press
  // raises it.
  EXPECT_EQ(poNacisnieciu[0], (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(poNacisnieciu[1], (std::array<bool, 5>{}));
  EXPECT_EQ(g.Stan, 0);
  EXPECT_EQ(okno.Komentarz.back(), "F = ~X0 +  X1 ");
}

TEST_F(Okno, ClosingTheWindowWhileARunWaitsEndsTheRunSilently) {
  Tabela({"010", "100", "000", "111"}, {"101"});
  int wywolania = 0;
  ui.onProcessEvents = [&] {
    ++wywolania;
    if (g.ZadenDown() && g.Stan == 1) okno.FormClose();
  };
  // Slowed mode is turned on before the run, so the check that follows shows that closing turns it
  // off.
  okno.SpowalniaczClick();
  okno.PrzyciskClick(Przycisk::SpeedButton1);
  EXPECT_EQ(g.Stan, 0);
  // Closing ends the wait at once, so the event hook runs only a couple of times.
  EXPECT_LE(wywolania, 2);
  EXPECT_EQ(g.Implikanty->Liczba(), 3);
  EXPECT_FALSE(g.TrybSpowolniony);
  EXPECT_TRUE(okno.Komentarz.empty());
}

TEST_F(Okno, AClickOnTheEmptyAreaAfterARunClearsTheResultButKeepsTheValues) {
  Tabela({"010", "100", "000", "111"}, {"101"});
  // The first click comes before any result exists, and it must leave the table usable for the
  // run.
  okno.ScrollBoxClick();  // nothing shown yet: nothing to clear
  okno.PrzyciskClick(Przycisk::Dzialaj);
  ASSERT_FALSE(g.TabelaCzysta);
  okno.ScrollBoxClick();
  EXPECT_TRUE(g.TabelaCzysta);
  EXPECT_EQ(g.Implikanty->Liczba(), 0);
  EXPECT_EQ(okno.Komentarz, std::vector<std::string>{""});
  for (const auto& uwaga : g.Kratka->UwagiWierszy) EXPECT_EQ(uwaga.Caption, "");
  EXPECT_EQ(Kolory(*g.Kratka), "BBB,BBB,BBB,BBB|LLL");
  // Row 111 keeps its value 7; only the result, the notes and the colours are reset.
  EXPECT_EQ(g.Kratka->PolaJedynek[3].Text, "7");
}

TEST_F(Okno, BothHelpButtonsOpenTheHelpFile) {
  okno.HelpClick();
  EXPECT_EQ(ui.helpOpened, std::vector<std::string>{"POMOC.HLP"});
}

}  // namespace
}  // namespace rovelin::testing
