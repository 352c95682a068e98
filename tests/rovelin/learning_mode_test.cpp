/*
 * Tests the learning mode, in which the learner works through three steps, each answered with
 * ConfirmAnswer or skipped with GiveHint. First the learner picks the literals of an implicant in
 * the first uncovered ones row, then marks the ones rows that implicant covers. Finally the
 * learner chooses a minimal set of implicants. The session state moves between LearnImplicant and
 * LearnRows for each implicant, then to LearnCover and finally to Idle, which writes the report
 * into the commentary and window.report. Tests check what is said, the cell colours, the mistake
 * and hint counts, and what is kept or reset when the mode is left and entered again.
 */
#include <gtest/gtest.h>

#include "platform/ports/translation.h"
#include "tests/rovelin/main_window_fixture.h"
#include "tests/rovelin/run_fixture.h"
#include "tests/support/golden_file.h"
#include "tests/support/temporary_folder.h"

namespace rovelin::testing {
namespace {

// Ones 000, 010, 011 and zeros 001: implicant 1 is ~X0 (from row 1, covering rows 1
// and 2), implicant 2 is X1 (from row 3, covering rows 2 and 3); both are needed.
struct LearningMode : ::testing::Test, MainWindowFixture {
  // Entering the mode computes the answers at once, so every test starts in LearnImplicant with
  // the first step pending.
  void SetUp() override {
    Table({"000", "010", "011"}, {"001"});
    window.ToggleLearningMode();
    ASSERT_EQ(session.state, ProgramState::LearnImplicant);
  }
  // Row and column are zero-based here, while the spoken messages count rows from 1.
  void Click(int row, int c) { window.PressOnesCell(Tag(row, c)); }
};

TEST_F(LearningMode, EnteringPreparesTheAnswersAndShowsTheLearningToolBar) {
  EXPECT_EQ(Said(), "Zaznacz implikant prosty.");
  EXPECT_FALSE(window.presentationBarVisible);
  EXPECT_TRUE(window.learningBarVisible);
  EXPECT_EQ(session.implicants->Count(), 0);
  // minimalCount 2 matches the fixture, where both implicants are needed.
  EXPECT_EQ(session.minimalCount, 2);
  EXPECT_EQ(session.problem.implicants[0], (std::vector<std::int32_t>{0, 2, -1}));
  EXPECT_EQ(session.problem.implicants[1], (std::vector<std::int32_t>{2, 1, -1}));
  EXPECT_EQ(Colours(*session.table), "...,...,...|...");
  // In the mode the fields are locked while the ones cells stay clickable.
  EXPECT_FALSE(session.table->onesFields[0].enabled);
  EXPECT_TRUE(session.table->onesCells[0].clickable);
  EXPECT_TRUE(window.IsDown(RunButton::RunAll));

  // Cells react but keep their values; zeros cells do nothing.
  Click(1, 1);
  window.PressZerosCell(0);
  EXPECT_EQ(session.table->onesFields[1].text, "2");
  EXPECT_TRUE(session.table->OnesCell(1, 1).checked);
  EXPECT_FALSE(session.table->ZerosCell(0, 0).checked);

  // Leaving restores the presentation bar, unlocks the fields and releases RunAll.
  window.ToggleLearningMode();
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_TRUE(window.presentationBarVisible);
  EXPECT_FALSE(window.learningBarVisible);
  EXPECT_TRUE(session.table->onesFields[0].enabled);
  EXPECT_FALSE(window.IsDown(RunButton::RunAll));
}

TEST_F(LearningMode, LeavingRestoresTheTableAndTheScoreWaitsForTheLearnersReturn) {
  Click(2, 0);
  window.ConfirmAnswer();  // not the first uncovered row: one mistake
  window.GiveHint();
  ASSERT_EQ(session.state, ProgramState::LearnRows);
  // Leaving during LearnRows clears the colours, the commentary, the implicant list and the notes.
  window.ToggleLearningMode();
  EXPECT_EQ(Colours(*session.table), "BBB,BBB,BBB|LLL");
  EXPECT_EQ(window.commentary, std::vector<std::string>{""});
  EXPECT_EQ(session.implicants->Count(), 0);
  EXPECT_EQ(session.table->notes[0].caption, "");

  // Coming back to the same rows brings the score back, not a clean one.
  window.ToggleLearningMode();
  // The score from before leaving comes back: one mistake, one hint and no implicant accepted yet.
  EXPECT_EQ(session.mistakes, 1);
  EXPECT_EQ(session.hints, 1);
  EXPECT_EQ(session.implicantCount, 0);

  // The solution shown by a run meanwhile is named in the report.
  window.ToggleLearningMode();
  // The run shows the solution outside the mode. Drive with an empty action carries it to its end,
  // which the Idle check confirms.
  window.PressRunButton(RunButton::RunAll);
  Drive([] {});
  ASSERT_EQ(session.state, ProgramState::Idle);
  window.ToggleLearningMode();
  // The bound of 20 stops the loop if the session never reaches Idle. The report counts 6 hints:
  // the one given before leaving plus five more to finish.
  for (int step = 0; step < 20 && session.state != ProgramState::Idle; ++step) window.GiveHint();
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{"1 2 to minimalny zbiór implikantów stanowiący rozwiązanie.",
                                      "", "Funkcja ma postać:", "F = ~X0 + X1", "",
                                      "Popełnionych błędów: 1", "Udzielonych podpowiedzi: 6",
                                      "Podczas przerwy w nauce wyświetlono rozwiązanie tej "
                                      "tabeli."}));

  // A finished session starts afresh, and so does one whose rows changed meanwhile.
  window.ToggleLearningMode();
  // Re-entry after a finished session resets both counts.
  EXPECT_EQ(session.mistakes, 0);
  EXPECT_EQ(session.hints, 0);
  window.GiveHint();
  window.ToggleLearningMode();
  // The first ones row changes while outside the mode, so the hint given before is not carried
  // into the next session.
  session.table->TypeFieldText(false, 0, "4");
  window.ToggleLearningMode();
  EXPECT_EQ(session.hints, 0);
}

TEST_F(LearningMode, EachPhaseSaysWhatToDoNextInTheCommentaryAndTheStatusBar) {
  // platform::Arg replaces %1 with the one-based row number, as in the row 1 and row 3 messages
  // below.
  const std::string findInRow =
      "Teraz: w wierszu jedynkowym nr %1, pierwszym niepokrytym, kliknij komórki literałów "
      "implikanta (kliknięta komórka staje się niebieska), a potem naciśnij „Zatwierdzenie "
      "odpowiedzi”.";
  const std::string markRowsOf =
      "Teraz: kliknij każdy wiersz jedynkowy pochłaniany przez implikant %1 (zaznaczony wiersz "
      "staje się żółty, ponowne kliknięcie go odznacza), a potem naciśnij „Zatwierdzenie "
      "odpowiedzi”.";
  const std::string hintNote = " „Nie znam odpowiedzi” pokazuje ją i liczy podpowiedź.";
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{"Zaznacz implikant prosty.", platform::Arg(findInRow, 1)}));
  EXPECT_EQ(window.StatusText(),
            "Wiersz jedynkowy nr 1: kliknij komórki implikanta i zatwierdź odpowiedź." + hintNote);
  // A wrong answer is followed by the same step.
  Click(2, 0);
  window.ConfirmAnswer();
  EXPECT_EQ(window.commentary, (std::vector<std::string>{"To nie jest pierwszy niepokryty wiersz.",
                                                         platform::Arg(findInRow, 1)}));

  // A hint in LearnImplicant supplies the implicant and moves on to marking its rows.
  window.GiveHint();
  EXPECT_EQ(Last(), platform::Arg(markRowsOf, 1));
  EXPECT_EQ(window.StatusText(),
            "Kliknij wiersze pochłaniane przez implikant 1 i zatwierdź odpowiedź." + hintNote);
  // The second hint marks rows 1 and 2 for implicant 1 and completes it.
  window.GiveHint();
  // Rows 1 and 2 are covered: the next implicant comes from row 3.
  EXPECT_EQ(window.commentary, (std::vector<std::string>{"Szukaj kolejnego implikanta.",
                                                         platform::Arg(findInRow, 3)}));
  // Two more hints do the same for implicant 2, which leaves the cover step.
  window.GiveHint();
  window.GiveHint();
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{
                "Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.",
                "Teraz: klikaj implikanty na liście po prawej, aby je wybrać albo odrzucić "
                "(wybrane są fioletowe i oznaczone „✔”), a potem naciśnij „Zatwierdzenie "
                "odpowiedzi”."}));
  EXPECT_EQ(window.StatusText(),
            "Wybierz implikanty na liście po prawej i zatwierdź odpowiedź." + hintNote);

  // Out of the mode again, the status bar says what the report offers.
  window.ChooseImplicant(1);
  // Choosing both implicants answers the cover step and ends the session.
  window.ChooseImplicant(2);
  window.ConfirmAnswer();
  ASSERT_EQ(session.state, ProgramState::Idle);
  EXPECT_EQ(window.StatusText(),
            "Raport z nauki można zapisać albo wydrukować przyciskami pod komentarzem.");
}

// Without a table the guidance points at creating or opening one. Once a table exists, the
// commentary empties and the status bar points at running or learning.
TEST(Guidance, TheFirstStartSaysHowToBeginAndATableHowToGoOn) {
  MainWindowFixture st;
  EXPECT_EQ(st.window.commentary,
            std::vector<std::string>{
                "Aby zacząć, utwórz tabelę: ustaw na pasku narzędzi liczbę elementów "
                "wejściowych, wierszy jedynkowych i wierszy zerowych, a potem naciśnij "
                "„Tworzenie tabeli” (Ctrl+N). Możesz też otworzyć plik z danymi (Ctrl+O)."});
  EXPECT_EQ(st.window.StatusText(), "Utwórz tabelę (Ctrl+N) albo otwórz plik z danymi (Ctrl+O).");
  st.Table({"01", "10"}, {"11"});
  EXPECT_EQ(st.window.commentary, std::vector<std::string>{""});
  EXPECT_EQ(st.window.StatusText(),
            "Kliknij komórki albo wpisz wartości wierszy, potem uruchom algorytm albo przejdź do "
            "nauki („Wizualizacja/Test”).");
}

// Adds a folder for the report file. Finish plays a whole session with one wrong row and hints for
// every remaining step.
struct LearningReport : LearningMode {
  testing_support::TemporaryFolder folder;

  void Finish() {
    Click(2, 0);
    window.ConfirmAnswer();  // one mistake
    // Five hints finish it: one supplies implicant 1 after the wrong try and one marks its rows,
    // two do the same for implicant 2, and one answers the cover.
    for (int step = 0; step < 20 && session.state != ProgramState::Idle; ++step) window.GiveHint();
    ASSERT_EQ(session.state, ProgramState::Idle);
  }
};

TEST_F(LearningReport, IsSavedAsTextWithTheTablesNameItsRowsTheMistakesAndTheHints) {
  // No report exists before a session ends.
  EXPECT_TRUE(window.report.empty());
  Finish();
  const std::string path = (folder.path() / "raport.txt").string();
  ui.dialogAnswers.push_back(path);
  window.SaveReport();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::Save);
  EXPECT_EQ(ui.dialogs[0].options.title, "Zapisz raport");
  EXPECT_EQ(ui.dialogs[0].options.fileName, "raport");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "txt");
  // The rows 000, 010 and 011 are listed as 0, 2 and 3, and row 001 as 1. They are followed by the
  // same result lines as the commentary, each ended with CRLF.
  EXPECT_EQ(testing_support::ReadAll(path),
            "Rovelin – raport z nauki\r\n"
            "\r\n"
            "Tabela: beznazwy\r\n"
            "Elementy wejściowe: 3, wiersze jedynkowe: 3, wiersze zerowe: 1.\r\n"
            "Wartości wierszy jedynkowych: 0, 2, 3\r\n"
            "Wartości wierszy zerowych: 1\r\n"
            "\r\n"
            "1 2 to minimalny zbiór implikantów stanowiący rozwiązanie.\r\n"
            "\r\n"
            "Funkcja ma postać:\r\n"
            "F = ~X0 + X1\r\n"
            "\r\n"
            "Popełnionych błędów: 1\r\n"
            "Udzielonych podpowiedzi: 5\r\n");
  EXPECT_TRUE(ui.messages.empty());

  // A save that fails says so; the report stays to be saved elsewhere.
  ui.dialogAnswers.push_back((folder.path() / "missing" / "raport.txt").string());
  window.SaveReport();
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind at position 0 checks that the message starts with this prefix, since the rest depends on
  // the system's error text.
  EXPECT_EQ(ui.messages[0].text.rfind("Nie można zapisać pliku " + folder.path().string(), 0), 0u);
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_FALSE(window.report.empty());

  // A new learning session or another table has no report yet.
  window.ToggleLearningMode();
  EXPECT_TRUE(window.report.empty());
}

TEST_F(LearningMode, PhaseOneChecksEveryWrongAnswerAndCountsTheMistakes) {
  // An empty answer is reported but not counted as a mistake.
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Nie wybrano żadnego implikanta.");
  EXPECT_EQ(session.mistakes, 0);

  Click(2, 0);  // a row below the first uncovered one
  EXPECT_EQ(Colours(*session.table), "...,...,Bbb|...");
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "To nie jest pierwszy niepokryty wiersz.");
  EXPECT_EQ(session.mistakes, 1);

  Click(0, 1);
  Click(0, 2);  // ~X1~X0: valid, but one literal too many
  EXPECT_EQ(Colours(*session.table), "bBB,...,...|...");
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.");

  Click(0, 2);
  Click(0, 1);  // no literal left: the row goes blank
  EXPECT_EQ(Colours(*session.table), "...,...,...|...");
  Click(0, 0);  // ~X2 covers the zeros row
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "To nie jest implikant, bo pochłania również wiersz zerowy.");
  EXPECT_EQ(Colours(*session.table), "Bbb,...,...|Rll");
  EXPECT_TRUE(session.table->redZeros);
  // This is the third counted mistake, after the wrong row and the extra literal. It also turns
  // the covered zeros row red.
  EXPECT_EQ(session.mistakes, 3);

  // Unclicking the literal clears the red zeros row and brings back the first instruction.
  Click(0, 0);
  EXPECT_EQ(Colours(*session.table), "...,...,...|...");
  EXPECT_FALSE(session.table->redZeros);
  EXPECT_EQ(Said(), "Zaznacz implikant prosty.");
  // Cell 2 alone, ~X0, is the right implicant. It is accepted without a further mistake, listed as
  // entry 1, and the session moves to LearnRows.
  Click(0, 2);
  window.ConfirmAnswer();
  EXPECT_EQ(Said(),
            "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz "
            "wiersze pochłaniane przez ten implikant.");
  EXPECT_EQ(session.mistakes, 3);
  EXPECT_EQ(session.state, ProgramState::LearnRows);
  ASSERT_EQ(session.implicants->Count(), 1);
  EXPECT_EQ(session.implicants->Entry(1).caption, "1   ~X0");
  EXPECT_EQ(Colours(*session.table), "...,...,...|...");
}

// Only the wrong row counts: the empty answer before it does not, and the right answer ends the
// phase.
TEST_F(LearningMode, ARightImplicantAfterAnEmptyAndAWrongTryLeavesOneMistake) {
  window.ConfirmAnswer();
  Click(1, 1);
  window.ConfirmAnswer();
  Click(0, 2);
  window.ConfirmAnswer();
  EXPECT_EQ(session.state, ProgramState::LearnRows);
  EXPECT_EQ(session.mistakes, 1);
}

// Three mistakes are counted in this session: the missing row 1 in the marking phase, the already
// covered row 1, and the incomplete cover.
TEST_F(LearningMode, AWholeSessionWithMarkedRowsAndAChosenCover) {
  Click(0, 2);
  window.ConfirmAnswer();

  Click(0, 0);  // phase 2: mark row 0 only
  EXPECT_EQ(Said(), "Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.");
  EXPECT_EQ(Colours(*session.table), "KKY,...,...|...");
  Click(2, 1);  // a wrong row, marked and unmarked again
  EXPECT_EQ(session.table->notes[2].caption, "1");
  Click(2, 1);
  EXPECT_EQ(session.table->notes[2].caption, "");
  // Unmarking leaves no coverage entry for row 2.
  EXPECT_TRUE(session.coverage->List(2).empty());
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Nie zaznaczono właściwych wierszy.");
  EXPECT_EQ(session.mistakes, 1);
  // Rows 0 and 1 are exactly the rows ~X0 covers, so the marking is accepted and the next
  // implicant is sought.
  Click(1, 0);
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Szukaj kolejnego implikanta.");
  EXPECT_EQ(session.state, ProgramState::LearnImplicant);
  EXPECT_EQ(session.implicantCount, 1);

  Click(1, 1);  // row 1 is covered already
  window.ConfirmAnswer();
  EXPECT_EQ(Said(),
            "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym "
            "niepokrytym wierszu.");
  Click(2, 1);
  window.ConfirmAnswer();
  ASSERT_EQ(session.state, ProgramState::LearnRows);
  Click(1, 0);
  Click(2, 0);
  window.ConfirmAnswer();
  EXPECT_EQ(Said(),
            "Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.");
  EXPECT_EQ(session.state, ProgramState::LearnCover);
  // Row 1 (010) is covered by both implicants, so its note lists 1,2.
  EXPECT_EQ(session.table->notes[1].caption, "1,2");
  EXPECT_EQ(Colours(*session.table), "...,...,...|...");

  // Implicant 1 alone covers only rows 0 and 1, so the cover is refused until implicant 2 is
  // added.
  window.ChooseImplicant(1);
  EXPECT_EQ(Colours(*session.table), "VVV,VVV,...|...");
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Nie wszystkie wiersze zostały pokryte.");
  window.ChooseImplicant(2);
  window.ConfirmAnswer();
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{"1 2 to minimalny zbiór implikantów stanowiący rozwiązanie.",
                                      "", "Funkcja ma postać:", "F = ~X0 + X1", "",
                                      "Popełnionych błędów: 3", "Udzielonych podpowiedzi: 0"}));
  EXPECT_TRUE(window.presentationBarVisible);
}

// Ones 010, 100, 000, 111 and zeros 101: implicants ~X2, ~X0 and X1, of which the
// last two suffice.
struct LearningModeWithSpareImplicant : ::testing::Test, MainWindowFixture {
  // This fixture builds three implicants; unlike LearningMode, it does not assert the starting
  // state.
  void SetUp() override {
    Table({"010", "100", "000", "111"}, {"101"});
    window.ToggleLearningMode();
  }
};

TEST_F(LearningModeWithSpareImplicant, HintsAtEveryStepGiveTwoPPlusOneAndNoMistakes) {
  for (int step = 0; step < 20 && session.state != ProgramState::Idle; ++step) window.GiveHint();
  EXPECT_EQ(session.state, ProgramState::Idle);
  // Each of the three implicants takes two hints, one to find it and one to mark its rows, and the
  // cover takes one more: 2 * 3 + 1 = 7.
  EXPECT_EQ(session.hints, 2 * 3 + 1);
  EXPECT_EQ(window.commentary,
            (std::vector<std::string>{"2 3 to minimalny zbiór implikantów stanowiący rozwiązanie.",
                                      "", "Funkcja ma postać:", "F = ~X0 + X1", "",
                                      "Popełnionych błędów: 0", "Udzielonych podpowiedzi: 7"}));
  EXPECT_FALSE(session.silent);
  EXPECT_EQ(Colours(*session.table), "VVV,VVV,VVV,VVV|...");
  // Entry 1, outside the chosen set 2 3, keeps the plain button colour, while entry 2 is shown as
  // chosen.
  EXPECT_EQ(session.implicants->Entry(1).colour, palette::ButtonFace);
  EXPECT_EQ(session.implicants->Entry(2).colour, palette::Violet);
}

TEST_F(LearningModeWithSpareImplicant, HintsShowTheImplicantAndTheRowsItCovers) {
  window.GiveHint();
  EXPECT_EQ(Said(),
            "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz "
            "wiersze pokrywane przez ten implikant.");
  EXPECT_EQ(Colours(*session.table), "Bbb,...,...,...|...");
  window.GiveHint();
  EXPECT_EQ(Said(), "Szukaj kolejnego implikanta.");
  // Implicant 1, ~X2, covers rows 010 and 000, numbered 0 and 2, and both get note 1.
  EXPECT_EQ(Colours(*session.table), "YKK,...,YKK,...|...");
  EXPECT_EQ(session.table->notes[0].caption, "1");
  EXPECT_EQ(session.table->notes[2].caption, "1");
  // The yellow rows show the hint's answer, not a choice of the learner's.
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Nie wybrano żadnego implikanta.");
  EXPECT_EQ(session.mistakes, 0);
  // A click on the next row starts a choice there.
  window.PressOnesCell(Tag(1, 0));
  EXPECT_EQ(Colours(*session.table), "...,Bbb,...,...|...");
}

TEST_F(LearningModeWithSpareImplicant, SelectingEveryImplicantWhenFewerSufficeIsAMistake) {
  // Six hints find and mark all three implicants and stop at the cover step.
  for (int step = 0; step < 6; ++step) window.GiveHint();
  ASSERT_EQ(session.state, ProgramState::LearnCover);
  for (int k = 1; k <= 3; ++k) window.ChooseImplicant(k);
  window.ConfirmAnswer();
  EXPECT_EQ(Said(), "Wiersze można pokryć mniejszą liczbą implikantów niż 1 2 3.");
  EXPECT_EQ(session.mistakes, 1);
  // Unchoosing implicant 1 leaves the minimal set 2 3, which is accepted.
  window.ChooseImplicant(1);
  window.ConfirmAnswer();
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_EQ(window.commentary[5], "Popełnionych błędów: 1");
  EXPECT_EQ(window.commentary[6], "Udzielonych podpowiedzi: 6");
}

// Ones 011, 000, 101, 111 and zeros 110: implicants ~X2, ~X1 and X0; X0 with either of
// the others covers every row.
TEST(LearningModeWithTwoCovers, TheReportNamesTheOtherMinimalSet) {
  MainWindowFixture st;
  st.Table({"011", "000", "101", "111"}, {"110"});
  st.window.ToggleLearningMode();
  // Hints stop as soon as LearnCover is reached, after at most six.
  for (int step = 0; step < 6 && st.session.state != ProgramState::LearnCover; ++step)
    st.window.GiveHint();
  ASSERT_EQ(st.session.state, ProgramState::LearnCover);
  st.window.ChooseImplicant(2);
  st.window.ChooseImplicant(3);
  st.window.ConfirmAnswer();
  EXPECT_EQ(st.session.state, ProgramState::Idle);
  ASSERT_GE(st.window.commentary.size(), 2U);
  EXPECT_EQ(st.window.commentary[0], "2 3 to minimalny zbiór implikantów stanowiący rozwiązanie.");
  // The set 2 3 is accepted, and the report also names the other minimal set, 1 3.
  EXPECT_EQ(st.window.commentary[1], "Inne minimalne zbiory: 1 3.");
}

TEST(LearningModeRefusals, EnteringWithoutATableOrWithARepeatedRowIsRefused) {
  MainWindowFixture st;
  // Without a table, the mode is refused with a message and the presentation bar stays.
  st.window.ToggleLearningMode();
  EXPECT_EQ(st.ui.LastMessage().text,
            "Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.session.state, ProgramState::Idle);
  EXPECT_TRUE(st.window.presentationBarVisible);

  // The value 10 is both a ones row and a zeros row, so the refusal appears in the commentary
  // instead of a message box.
  st.Table({"01", "10"}, {"10"});
  st.window.ToggleLearningMode();
  EXPECT_EQ(st.session.state, ProgramState::Idle);
  EXPECT_EQ(st.window.commentary.at(0), "Wiersz jest powtórzony!");
  EXPECT_FALSE(st.window.learningBarVisible);
}

TEST(LearningModeRefusals, TheSilentRunFinishesWithinTheClickWithoutHandlingEvents) {
  MainWindowFixture st;
  st.Table({"010", "100", "000", "111"}, {"101"});
  st.clock.stepPerReading = 20;  // a paced run would let events be handled now and then
  st.window.ToggleLearningMode();
  // No press can reach the preparation: it neither yields nor asks for a timer.
  EXPECT_EQ(st.ui.processEventsCalls, 0);
  // No pending resume and no running presenter: the preparation finished inside
  // ToggleLearningMode.
  EXPECT_FALSE(st.window.resume.pending);
  EXPECT_FALSE(st.window.presenter.Running());
  EXPECT_EQ(st.session.state, ProgramState::LearnImplicant);
  EXPECT_EQ(st.session.minimalCount, 2);
  EXPECT_TRUE(st.window.IsDown(RunButton::RunAll));
}

}  // namespace
}  // namespace rovelin::testing
