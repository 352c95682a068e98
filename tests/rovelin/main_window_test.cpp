/*
 * Tests the main window's logic with a scripted platform and a fake clock in place of a screen and
 * real time. Each test sets the window's fields or presses its run buttons, then reads back the
 * session, the table model, the commentary lines and the `down` array of pressed run buttons. A
 * run that pauses or waits does not finish inside the press. `Drive` carries it on by firing the
 * pending resume timer and handing each wait to a callback.
 */
#include <gtest/gtest.h>

#include "tests/rovelin/main_window_fixture.h"
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

// Each TEST_F builds a fresh fixture, so every test starts with no table, an unmodified session
// and an empty message list.
struct MainWindowLogic : ::testing::Test, MainWindowFixture {};

TEST_F(MainWindowLogic, CreatingATableHoldsTheDimensionsSoThatRowsCanDiffer) {
  struct Case {
    int n, m1, m0, heldOnes, heldZeros;
  };
  // The held counts show how creation trims the row counts to the 2^n distinct rows. With n=2
  // there are only 4 rows, so 50/50 becomes 3 ones and 1 zeros. With n=3, 7/3 becomes 7/1. With
  // n=2, 1/50 becomes 1/3. With n=4, 10+6 already fit 16 and stay. With n=20, both stay at the
  // field maximum of 50.
  for (const Case& p : {Case{2, 50, 50, 3, 1}, Case{3, 7, 3, 7, 1}, Case{2, 1, 50, 1, 3},
                        Case{20, 50, 50, 50, 50}, Case{4, 10, 6, 10, 6}}) {
    SCOPED_TRACE(::testing::Message() << p.n << " " << p.m1 << " " << p.m0);
    window.variablesField.Set(p.n);
    window.onesRowsField.Set(p.m1);
    window.zerosRowsField.Set(p.m0);
    // The version is read inside the loop, so each creation must raise it by exactly one, even
    // when a table already exists.
    const int version = window.tableVersion;
    window.CreateTable();
    EXPECT_EQ(window.onesRowsField.value, p.heldOnes);
    EXPECT_EQ(window.zerosRowsField.value, p.heldZeros);
    EXPECT_EQ(session.problem.onesRowCount, p.heldOnes);
    EXPECT_EQ(session.problem.zerosRowCount, p.heldZeros);
    EXPECT_EQ(session.problem.columnCount, p.n);
    EXPECT_EQ(window.caption, "Rovelin - beznazwy");
    EXPECT_EQ(window.tableVersion, version + 1);
    EXPECT_EQ(session.table->onesFields.back().text, "0");
  }
}

// The fields clamp what is set to them: the variables field to 2..20, and the row fields to 1..50.
TEST_F(MainWindowLogic, SpinFieldsHoldTypedValuesToTheirRanges) {
  window.variablesField.Set(1);
  window.onesRowsField.Set(51);
  window.zerosRowsField.Set(-4);
  EXPECT_EQ(window.variablesField.value, 2);
  EXPECT_EQ(window.onesRowsField.value, 50);
  EXPECT_EQ(window.zerosRowsField.value, 1);
  window.variablesField.Set(21);
  EXPECT_EQ(window.variablesField.value, 20);
}

TEST_F(MainWindowLogic, RandomFillWithoutATableShowsTheMessageAndChangesNothing) {
  window.FillRandomData();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
  EXPECT_EQ(session.table, nullptr);

  // Three variables with 5 ones rows and 3 zeros rows use all 8 possible rows. The random fill
  // therefore has to place each of 0..7 exactly once, whatever the clock value.
  window.variablesField.Set(3);
  window.onesRowsField.Set(5);
  window.zerosRowsField.Set(3);
  window.CreateTable();
  clock.milliseconds = 1234;
  window.FillRandomData();
  std::vector<std::string> values;
  for (const auto& field : session.table->onesFields) values.push_back(field.text);
  for (const auto& field : session.table->zerosFields) values.push_back(field.text);
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(Colours(*session.table), "BBB,BBB,BBB,BBB,BBB|LLL,LLL,LLL");
}

TEST_F(MainWindowLogic, TheSlowDownSwitchShowsAndHidesTheSlider) {
  window.onesRowsField.colour = palette::White;
  window.ToggleSlowDown();
  EXPECT_TRUE(window.sliderVisible);
  EXPECT_TRUE(window.slowed);
  // The spacer width reads 1 both with the slider shown and with it hidden.
  EXPECT_EQ(window.spacerWidth, 1);
  // Switching the slow-down on recolours the row fields, overriding the white set just before.
  EXPECT_EQ(window.onesRowsField.colour, palette::OnesBlue);
  EXPECT_EQ(window.zerosRowsField.colour, palette::Lime);
  window.ToggleSlowDown();
  EXPECT_FALSE(window.sliderVisible);
  EXPECT_FALSE(window.slowed);
  EXPECT_EQ(window.spacerWidth, 1);
  EXPECT_EQ(window.sliderPosition, 15);
}

TEST_F(MainWindowLogic, ARunToTheEndEndsWithTheFunctionAndRaisesTheButtons) {
  // Rows 2, 4, 0, 7 against zeros row 5 (X2=1, X1=0, X0=1) give the implicants ~X2, ~X0 and X1.
  // Row 100 is covered only by ~X0 and row 111 only by X1, so ~X0 + X1 is the only minimal set.
  Table({"010", "100", "000", "111"}, {"101"});
  window.PressRunButton(RunButton::RunAll);
  EXPECT_EQ(session.state, ProgramState::Idle);
  // An all-false array means no run button is left down once the run has ended.
  EXPECT_EQ(window.down, (std::array<bool, 5>{}));
  ASSERT_GE(window.commentary.size(), 4u);
  EXPECT_EQ(window.commentary[window.commentary.size() - 4], "");
  EXPECT_EQ(window.commentary[window.commentary.size() - 3], "Funkcja ma postać:");
  EXPECT_EQ(window.commentary[window.commentary.size() - 2], "F = ~X0 + X1");
  EXPECT_EQ(window.commentary.back(), "To jedyny minimalny zbiór implikantów.");
  ASSERT_EQ(session.implicants->Count(), 3);
  EXPECT_EQ(session.implicants->Entry(1).caption, "1   ~X2");
  EXPECT_EQ(session.implicants->Entry(2).caption, "2   ~X0");
  EXPECT_EQ(session.implicants->Entry(3).caption, "3    X1");
  EXPECT_TRUE(window.toolsEnabled);
}

TEST_F(MainWindowLogic, ARepeatedRowSplitsItsCommentaryIntoTwoMemoLines) {
  // Zeros row 01 repeats ones row 01. The run stops at this check before any search, and the whole
  // commentary is replaced by the two lines below.
  Table({"01", "11"}, {"01"});
  window.PressRunButton(RunButton::RunAll);
  EXPECT_EQ(
      window.commentary,
      (std::vector<std::string>{"Wiersz jest powtórzony!",
                                "Zmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy."}));
  EXPECT_EQ(session.table->zerosFields[0].colour, palette::Red);
  EXPECT_EQ(window.down, (std::array<bool, 5>{}));
}

TEST_F(MainWindowLogic, TheRedMarksOfARepeatedRowStayWhileItRepeatsAndGoWithTheRepeat) {
  Table({"01", "11", "10"}, {"01"});
  window.PressRunButton(RunButton::RunAll);
  ASSERT_EQ(session.table->zerosFields[0].colour, palette::Red);
  // Another row changes: the repeat stays, and so do its marks.
  session.table->TypeFieldText(false, 2, "0");
  EXPECT_EQ(session.table->zerosFields[0].colour, palette::Red);
  EXPECT_EQ(session.table->ZerosCell(0, 1).colour, palette::Red);
  // An edit that ends the repeat takes the marks and the commentary away.
  session.table->TypeFieldText(true, 0, "2");
  EXPECT_EQ(session.table->zerosFields[0].colour, palette::White);
  EXPECT_EQ(session.table->ZerosCell(0, 1).colour, palette::Lime);
  EXPECT_EQ(window.commentary, std::vector<std::string>{""});
  // So the learning mode starts without them, and typing a repeat back marks nothing
  // until the next run checks the rows.
  window.ToggleLearningMode();
  EXPECT_EQ(session.state, ProgramState::LearnImplicant);
  window.ToggleLearningMode();
  // Typing 1 recreates the repeat of ones row 01.
  session.table->TypeFieldText(true, 0, "1");
  EXPECT_NE(session.table->zerosFields[0].colour, palette::Red);
}

TEST_F(MainWindowLogic, PressingTheDownButtonDuringARunRaisesIt) {
  Table({"010", "100", "000", "111"}, {"101"});
  int waits = 0;
  std::vector<std::array<bool, 5>> afterPress;
  window.PressRunButton(RunButton::StepByStep);
  Drive([&] {
    // The run waits: the first time press "Następny implikant" twice (down, then up
    // again), afterwards "Wykonaj algorytm" to finish.
    if (waits++ == 0) {
      window.PressRunButton(RunButton::NextImplicant);
      afterPress.push_back(window.down);
      window.PressRunButton(RunButton::NextImplicant);
      afterPress.push_back(window.down);
    } else {
      window.PressRunButton(RunButton::RunAll);
    }
  });
  // Only slot 3, the "Następny implikant" button, is down after the first press; the second press
  // raises it again.
  EXPECT_EQ(afterPress[0], (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(afterPress[1], (std::array<bool, 5>{}));
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_EQ(window.commentary.at(window.commentary.size() - 2), "F = ~X0 + X1");
}

TEST_F(MainWindowLogic, ClosingTheWindowWhileARunWaitsEndsTheRunSilently) {
  Table({"010", "100", "000", "111"}, {"101"});
  int waits = 0;
  window.ToggleSlowDown();
  window.PressRunButton(RunButton::StepByStep);
  Drive([&] {
    // Close ends the run, so Drive stops after this first wait; a second wait would mean the run
    // went on.
    ++waits;
    window.Close();
  });
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_EQ(waits, 1);
  EXPECT_FALSE(window.resume.pending);
  // The three implicants were found before the run first waited, and closing keeps them.
  EXPECT_EQ(session.implicants->Count(), 3);
  EXPECT_FALSE(window.slowed);
  EXPECT_TRUE(window.commentary.empty());
}

TEST_F(MainWindowLogic, AClickOnTheEmptyAreaAfterARunClearsTheResultButKeepsTheValues) {
  Table({"010", "100", "000", "111"}, {"101"});
  // Nothing has been shown yet, so the table must stay as it is.
  window.ClearShownResult();  // nothing shown yet: nothing to clear
  window.PressRunButton(RunButton::RunAll);
  ASSERT_FALSE(session.tableClean);
  window.ClearShownResult();
  EXPECT_TRUE(session.tableClean);
  EXPECT_EQ(session.implicants->Count(), 0);
  EXPECT_EQ(window.commentary, std::vector<std::string>{""});
  for (const auto& note : session.table->notes) EXPECT_EQ(note.caption, "");
  // The cells are back to their resting colours, while the values typed into the table stay.
  EXPECT_EQ(Colours(*session.table), "BBB,BBB,BBB,BBB|LLL");
  EXPECT_EQ(session.table->onesFields[3].text, "7");
}

TEST_F(MainWindowLogic, BothHelpButtonsOpenTheHelpFile) {
  window.OpenHelp();
  EXPECT_EQ(ui.helpOpened, std::vector<std::string>{"POMOC.HLP"});
}

TEST_F(MainWindowLogic, TheCommentaryShowsNoDoubleBlanksWhereATermBeginsWithOne) {
  // Texts joined around the terms " X6", " X1" and the numbers "4 " of a list.
  window.AddCommentaryLine("Sprawdzam, czy  X6 jest implikantem prostym.");
  // The CR LF pair splits this text into two commentary entries.
  window.AddCommentaryLine("Zaznaczam wiersze: 1 2.\r\nImplikanty: 3 4  nie wejdą do rozwiązania.");
  // The trailing blank is dropped along with the doubled one.
  window.AddCommentaryLine("F =  X1 + ~X0 ");
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{
                "Aby zacząć, utwórz tabelę: ustaw na pasku narzędzi liczbę "
                "elementów wejściowych, wierszy jedynkowych i wierszy "
                "zerowych, a potem naciśnij „Tworzenie tabeli” (Ctrl+N). "
                "Możesz też otworzyć plik z danymi (Ctrl+O).",
                "Sprawdzam, czy X6 jest implikantem prostym.", "Zaznaczam wiersze: 1 2.",
                "Implikanty: 3 4 nie wejdą do rozwiązania.", "F = X1 + ~X0"}));
}

TEST_F(MainWindowLogic, TheTempoShowsItsPauseAndARunSaysWhetherItGoesOnOrWaits) {
  // Each slider step adds 0.05 s of pause, shown with a decimal comma; for example, position 15
  // gives 0,75 s.
  const std::pair<int, const char*> tempos[] = {
      {0, "0,00 s"}, {1, "0,05 s"}, {15, "0,75 s"}, {30, "1,50 s"}};
  for (const auto& [position, text] : tempos) {
    window.sliderPosition = position;
    EXPECT_EQ(window.TempoText(), text);
  }

  Table({"00", "01"}, {"11"});
  EXPECT_EQ(window.RunStatus(), "");
  window.ToggleSlowDown();
  // With the slow-down on, the press returns while the run is still going, pausing between its
  // steps.
  window.PressRunButton(RunButton::RunAll);
  ASSERT_TRUE(window.presenter.Running());
  EXPECT_EQ(window.RunStatus(), "Trwa wykonywanie algorytmu.");
  // Raising the button that is down makes the run wait after its next check.
  window.PressRunButton(RunButton::RunAll);
  // The callback does nothing, so while the run waits Drive just spins through its stop limit and
  // returns with the run still waiting.
  Drive([] {});
  ASSERT_TRUE(window.presenter.Waiting());
  EXPECT_EQ(window.RunStatus(),
            "Przebieg wstrzymany. Naciśnij jeden z przycisków przebiegu, aby kontynuować.");
  window.PressRunButton(RunButton::RunAll);
  // Pressing RunAll again lets Drive fire the timers until the run ends.
  Drive([] {});
  EXPECT_FALSE(window.presenter.Running());
  EXPECT_EQ(window.RunStatus(), "");
}

}  // namespace
}  // namespace rovelin::testing
