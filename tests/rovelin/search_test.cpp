/*
 * Runs whole searches through RunFixture and checks implicant rows, captions, coverage notes and
 * the minimal cover, plus refusals on a repeated row or a missing table and a press made mid-run.
 * Two randomized tests hold the run against a brute-force check built on TermCovers, and check
 * that slowed stepping and the direct run reach the same implicants, selection and commentary.
 * Each test enters or draws a table, then starts a run with RunAll or StepByStep.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

TEST(Search, TwoElementsTheFirstSingleLiteralThatMissesTheZerosRowCoversBothRows) {
  RunFixture st;
  // Ones rows 00 and 01 share a 0 in the leftmost column, X1, which zeros row 11 lacks, so ~X1
  // alone covers both.
  st.Table({"00", "01"}, {"11"});
  st.Start(RunButton::RunAll);
  Session& session = st.session;
  ASSERT_EQ(session.implicantCount, 1);
  EXPECT_EQ(session.problem.implicants[0], (std::vector<std::int32_t>{0, 0, -1}));
  // Only one implicant was found, so the second implicant row stays all zero.
  EXPECT_EQ(session.problem.implicants[1], (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(session.implicants->Entry(1).caption, "1   ~X1");
  EXPECT_EQ(session.table->notes[0].caption, "1");
  EXPECT_EQ(session.table->notes[1].caption, "1");
  EXPECT_EQ(session.coverage->List(1), (std::vector<int>{1}));
  EXPECT_EQ(session.minimalCount, 1);
  EXPECT_EQ(st.controls.commentary.at(3), "F = ~X1 ");
  EXPECT_EQ(st.controls.commentary.back(), "To jedyny minimalny zbiór implikantów.");
}

TEST(Search, NotesListEveryCoveringImplicantInOrder) {
  RunFixture st;
  // 000 gives "~X2", covering 001 too; 111 then gives " X0", which covers 001 again.
  st.Table({"000", "111", "001"}, {"100", "110"});
  st.Start(RunButton::RunAll);
  Session& session = st.session;
  std::vector<std::string> notes;
  for (const auto& u : session.table->notes) notes.push_back(u.caption);
  std::vector<std::string> captions;
  for (const auto& p : session.implicants->Entries()) captions.push_back(p.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"1   ~X2", "2    X0"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"1", "2", "1,2"}));
}

TEST(Search, ARepeatedRowStopsTheRunBeforeItStarts) {
  RunFixture st;
  // Zeros row 1 repeats ones row 1; only the later of the pair turns red, and the run stops before
  // any wait or implicant.
  st.Table({"01", "10"}, {"11", "10"});
  st.Start(RunButton::StepByStep);
  Session& session = st.session;
  EXPECT_EQ(Colours(*session.table), "BB,BB|LL,RR");
  EXPECT_EQ(session.table->zerosFields[1].colour, palette::Red);
  EXPECT_EQ(session.table->zerosFields[0].colour, palette::WindowBackground);
  EXPECT_EQ(st.controls.commentary,
            (std::vector<std::string>{
                "Wiersz jest powtórzony!\r\nZmodyfikuj dane tak, aby nie było żadnych "
                "jednakowych wierszy."}));
  EXPECT_TRUE(st.controls.NoneDown());
  EXPECT_EQ(session.state, ProgramState::Idle);
  EXPECT_TRUE(session.tableClean);
  EXPECT_EQ(session.implicants->Count(), 0);
  EXPECT_EQ(st.waits, 0);

  // A repeated ones row is shown the same way.
  st.Table({"01", "10", "01"}, {"11"});
  st.Start(RunButton::RunAll);
  // The third ones row repeats the first and is the one marked.
  EXPECT_EQ(Colours(*session.table), "BB,BB,RR|LL");
  EXPECT_EQ(session.table->onesFields[2].colour, palette::Red);
}

TEST(Search, WithoutATableTheRunRefusesWithAMessage) {
  // No table was created, so the run is refused at once.
  RunFixture st;
  st.Start(RunButton::RunAll);
  ASSERT_EQ(st.ui.messages.size(), 1U);
  EXPECT_EQ(st.ui.messages[0].text,
            "Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.ui.messages[0].caption, "Błąd");
  EXPECT_EQ(st.ui.messages[0].icon, platform::Icon::Error);
  EXPECT_FALSE(st.controls.IsDown(RunButton::RunAll));
}

TEST(Search, APressDuringARunOnlyCutsThePauseShort) {
  RunFixture st;
  st.Table({"01", "11"}, {"00"});
  int presses = 0;
  // In slowed mode the first pause is answered with a press of Reduction instead of letting the
  // timer run out; later pauses elapse.
  st.atPause = [&] {
    if (presses++ == 0)
      st.Press(RunButton::Reduction);  // during the first pause
    else
      st.Elapse();
  };
  st.Start(RunButton::RunAll, true);
  // The run went on (no second run started) and followed "Redukcja implikantów" from
  // then on.
  EXPECT_EQ(st.session.implicantCount, 1);
  EXPECT_GT(st.waits, 0);
}

// The brute-force view of the same method, to check the run against.
struct BruteForce {
  const Session& session;

  // Whether the term taken from ones row r under selection s covers row w of t.
  bool Covers(int r, std::int64_t s, const Table& t, int w) const {
    return TermCovers(session.problem, r, s, t, w);
  }
  // A term counts as an implicant only if it covers no zeros row.
  bool MissesZeros(int r, std::int64_t s) const {
    for (int k = 0; k < session.problem.zerosRowCount; ++k)
      if (Covers(r, s, session.problem.zerosRows, k)) return false;
    return true;
  }
  // Bit w is set for each ones row that the 1-based implicant `number` covers; the mask holds at
  // most 64 rows, and these tests use at most 15.
  std::uint64_t Rows(int number) const {
    std::uint64_t m = 0;
    for (int w = 0; w < session.problem.onesRowCount; ++w)
      if (Covers(session.problem.implicants[number - 1][0],
                 session.problem.implicants[number - 1][1], session.problem.onesRows, w))
        m |= std::uint64_t{1} << w;
    return m;
  }
};

TEST(Search, RandomTablesGivePrimeImplicantsAndASmallestCover) {
  // A fixed seed gives the same 150 tables on every run.
  std::mt19937 random(614);
  for (int attempt = 0; attempt < 150; ++attempt) {
    // 2 to 8 columns and 1 to 12 rows on each side.
    const int n = 2 + static_cast<int>(random() % 7);
    const int m1 = 1 + static_cast<int>(random() % 12);
    const int m0 = 1 + static_cast<int>(random() % 12);
    RunFixture st;
    Session& session = st.session;
    session.CreateTable(n, m1, m0);
    session.FillRandom(static_cast<std::uint32_t>(random()));
    st.Start(RunButton::RunAll);
    SCOPED_TRACE("try " + std::to_string(attempt) + " n " + std::to_string(n));
    const BruteForce brute{session};
    const int P = session.implicantCount;
    // One bit per ones row; 5 rows give binary 11111.
    const std::uint64_t all = (std::uint64_t{1} << session.problem.onesRowCount) - 1;
    std::uint64_t covered = 0;
    for (int k = 1; k <= P; ++k) {
      const int r = session.problem.implicants[k - 1][0];
      const std::int64_t s = session.problem.implicants[k - 1][1];
      // An implicant's term must cover the row it was taken from.
      ASSERT_TRUE(brute.Covers(r, s, session.problem.onesRows, r));
      ASSERT_TRUE(brute.MissesZeros(r, s));
      // The first selection in order that misses every zeros row: the fewest literals.
      for (std::int64_t t = 0; t < s; ++t) ASSERT_FALSE(brute.MissesZeros(r, t)) << k;
      // Taken from the first ones row that no earlier implicant covered.
      for (int w = 0; w < r; ++w) ASSERT_TRUE((covered >> w) & 1U) << k;
      // Its own row was not yet covered, so each implicant adds at least one row.
      ASSERT_FALSE((covered >> r) & 1U);
      covered |= brute.Rows(k);
    }
    // Together the implicants cover every ones row.
    ASSERT_EQ(covered, all);

    // The run's selected implicants must cover every ones row, and their count must equal
    // minimalCount.
    std::uint64_t chosen = 0;
    int count = 0;
    for (const auto& p : session.implicants->Entries())
      if (p.selected) {
        chosen |= brute.Rows(p.number);
        ++count;
      }
    ASSERT_EQ(chosen, all);
    ASSERT_EQ(count, session.minimalCount);
    // No smaller subset of the implicants found covers every ones row.
    if (P <= 16) {
      for (std::uint32_t subset = 1; subset < (1U << P); ++subset) {
        // Subsets as large as the run's cover are skipped; only strictly smaller ones must fail to
        // cover.
        if (std::popcount(subset) >= count) continue;
        std::uint64_t m = 0;
        for (int k = 1; k <= P; ++k)
          if ((subset >> (k - 1)) & 1U) m |= brute.Rows(k);
        ASSERT_NE(m, all) << "subset " << subset;
      }
    }
  }
}

TEST(Search, WalkingEverySelectionAndSubsetFindsWhatTheJumpsFind) {
  // The slowed mode with a tempo tries the selections and the subsets one by one; with
  // "Wykonaj algorytm" alone the run jumps to the first that fits. Both must agree.
  std::mt19937 random(1214);
  for (int attempt = 0; attempt < 40; ++attempt) {
    const int n = 3 + static_cast<int>(random() % 8);
    const int m1 = 2 + static_cast<int>(random() % 14);
    const int m0 = 1 + static_cast<int>(random() % 10);
    // One seed for both fixtures, so they get identical tables.
    const std::uint32_t seed = random();
    SCOPED_TRACE("try " + std::to_string(attempt));
    RunFixture jumping, stepping;
    for (RunFixture* st : {&jumping, &stepping}) {
      st->session.CreateTable(n, m1, m0);
      st->session.FillRandom(seed);
    }
    jumping.Start(RunButton::RunAll);
    stepping.Start(RunButton::RunAll, true);
    // Pauses prove the stepping run really took the slowed path.
    ASSERT_GT(stepping.pauses, 0);
    EXPECT_EQ(jumping.session.problem.implicants, stepping.session.problem.implicants);
    EXPECT_EQ(jumping.session.implicants->SelectedNumbers(),
              stepping.session.implicants->SelectedNumbers());
    // Even the commentary must match line for line.
    EXPECT_EQ(jumping.controls.commentary, stepping.controls.commentary);
  }
}

}  // namespace
}  // namespace rovelin::testing
