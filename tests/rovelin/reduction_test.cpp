// The reduction fed directly with coverage lists: essential implicants, set-aside ones,
// the subset search and the commentary of each case.

#include <gtest/gtest.h>

#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

const char* kFunctionIs = "Funkcja ma postać:";

struct Reduction : ::testing::Test {
  RunFixture st;
  Session& session = st.session;

  // One ones row per list; list w holds the numbers of the implicants covering row w.
  void Prepare(const std::vector<std::vector<int>>& lists, int P, int n = 3) {
    std::vector<std::string> rows;
    for (std::size_t w = 0; w < lists.size(); ++w) {
      std::string text(n, '0');
      for (int c = 0; c < n; ++c) text[c] = ((w >> (n - 1 - c)) & 1U) ? '1' : '0';
      rows.push_back(text);
    }
    st.Table(rows, {std::string(n, '1')});
    session.problem.subsets.SetColumns(n);
    ResizeTable(session.problem.implicants, P, 3);
    for (int k = 0; k < P; ++k) {
      session.problem.implicants[k] = {0, k, 0};
      // Texts of row 000: "~X2", "~X1", "~X0", "~X2~X1", ...
      session.implicants->Add(0, k, k, TermText(session.problem, 0, k), true);
    }
    for (std::size_t w = 0; w < lists.size(); ++w)
      for (int k : lists[w]) session.coverage->Add(static_cast<int>(w), k);
    session.implicantCount = P;
    session.state = ProgramState::Running;
  }

  void Run(RunButton b) {
    st.button = b;
    st.controls.Press(b);
    st.presenter.StartReduction();
    st.Drive();
  }

  std::vector<int> Statuses() const {
    std::vector<int> s;
    for (const auto& w : session.problem.implicants) s.push_back(w[2]);
    return s;
  }
  // The commentary as far as the function. The lines after it compare the coverage lists
  // with the table's own prime implicants, which these made-up lists do not match.
  std::vector<std::string> CommentaryToTheFunction() const {
    const std::vector<std::string>& lines = st.controls.commentary;
    return {lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 4)};
  }
};

TEST_F(Reduction, EveryImplicantEssentialCannotBeReduced) {
  Prepare({{1}, {2}, {2}}, 2);
  Run(RunButton::RunAll);
  EXPECT_EQ(
      CommentaryToTheFunction(),
      (std::vector<std::string>{"Implikanty 1 2 pochłaniają wszystkie wiersze jedynkowe. Nie można "
                                "zredukować zbioru implikantów. To koniec algorytmu.",
                                "", kFunctionIs, "F = ~X2 + ~X1 "}));
  EXPECT_EQ(session.minimalCount, 2);
  EXPECT_EQ(Statuses(), (std::vector<int>{-1, -1}));
}

TEST_F(Reduction, EssentialImplicantsCoveringEveryRowLeaveTheOthersOut) {
  Prepare({{1}, {2}, {1, 2, 3}}, 3);
  Run(RunButton::Reduction);
  EXPECT_EQ(st.controls.Trace(), "Z1 w[VVV,VVV,...|LLL] Z2 w[VVV,VVV,VVV|LLL] KZ + + + + + + +");
  EXPECT_EQ(st.controls.comments,
            (std::vector<std::string>{
                "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: 1 2. Implikanty "
                "zasadnicze "
                "muszą się znaleźć w rozwiązaniu.",
                "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: 1 2.",
                "Zredukowany zbiór implikantów 1 2 wystarcza do pokrycia wszystkich wierszy "
                "jedynkowych. To "
                "koniec algorytmu."}));
  // Neither set aside nor selected.
  EXPECT_EQ(Statuses(), (std::vector<int>{-1, -1, 0}));
  EXPECT_FALSE(session.implicants->Entry(3).selected);
  EXPECT_EQ(session.implicants->Entry(3).colour, palette::ButtonFace);
  EXPECT_FALSE(session.implicants->Entry(3).dark);
  EXPECT_EQ(session.implicants->Entry(1).colour, palette::Violet);
  EXPECT_TRUE(session.implicants->Entry(1).dark);
  EXPECT_EQ(session.minimalCount, 2);
}

TEST_F(Reduction, ImplicantsCoveringOnlyRowsOfEssentialOnesAreSetAside) {
  Prepare({{1}, {1, 2}, {3, 4}, {4, 5}}, 5);
  Run(RunButton::Reduction);
  EXPECT_EQ(
      st.controls.Trace(),
      "Z1 w[VVV,...,...,...|LLL] Z2 w[VVV,VVV,...,...|LLL] Q w[VVV,VVV,VVV,...|LLL] Q K + + + + + "
      "+ +");
  EXPECT_EQ(
      st.controls.comments,
      (std::vector<std::string>{
          "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: 1. Implikanty "
          "zasadnicze "
          "muszą się znaleźć w rozwiązaniu.",
          "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: 1.\r\nImplikant 2 "
          "nie wejdzie do rozwiązania, bo pokrywa tylko składniki już pokryte przez któryś z "
          "implikantów zasadniczych.",
          "Sprawdzam, czy implikanty 1 3 wystarczą do pokrycia wszystkich wierszy jedynkowych.",
          "Sprawdzam, czy implikanty 1 4 wystarczą do pokrycia wszystkich wierszy jedynkowych.",
          "Zredukowany zbiór implikantów 1 4 wystarcza do pokrycia wszystkich wierszy. To koniec "
          "algorytmu."}));
  EXPECT_EQ(Statuses(), (std::vector<int>{-1, -1, 0, 0, 0}));
  EXPECT_EQ(session.implicants->SelectedNumbers(), "1 4");
  EXPECT_EQ(session.minimalCount, 2);
  // Stops at the essential rows, at the rows they cover and at subset {3}; {4} covers.
  EXPECT_EQ(st.waits, 3);
}

TEST_F(Reduction, WithNoEssentialImplicantTheSearchStartsWithSingleOnes) {
  Prepare({{1, 2}, {2, 3}, {3, 1}}, 3);
  Run(RunButton::Reduction);
  EXPECT_EQ(st.controls.Trace(),
            "Z1 w[...,...,...|LLL] Z2 w[...,...,...|LLL] Q w[VVV,...,VVV|LLL] Q w[VVV,VVV,...|LLL] "
            "Q w[...,VVV,VVV|LLL] Q K + + + + + + +");
  // Neither step names an empty list of essential implicants.
  EXPECT_EQ(st.controls.comments.front(),
            "Żaden wiersz nie jest pochłaniany tylko przez jeden implikant, więc nie ma "
            "implikantów zasadniczych.");
  EXPECT_EQ(st.controls.comments[1],
            "Nie ma implikantów zasadniczych, więc żaden wiersz nie jest jeszcze pokryty.");
  EXPECT_EQ(CommentaryToTheFunction(),
            (std::vector<std::string>{"Zredukowany zbiór implikantów 1 2 wystarcza do pokrycia "
                                      "wszystkich wierszy. To koniec algorytmu.",
                                      "", kFunctionIs, "F = ~X2 + ~X1 "}));
  // Any two of the three cover the rows.
  EXPECT_EQ(st.controls.commentary.at(4), "Minimalne zbiory implikantów: 1 2; 1 3; 2 3.");
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0}));
}

TEST_F(Reduction, OfTwoSingleCoversTheLowerNumberWins) {
  Prepare({{1, 2, 3}, {2, 3}}, 3);
  Run(RunButton::RunAll);
  EXPECT_EQ(session.implicants->SelectedNumbers(), "2");
  EXPECT_EQ(st.controls.commentary.front(),
            "Zredukowany zbiór implikantów 2 wystarcza do pokrycia wszystkich wierszy. To koniec "
            "algorytmu.");
  EXPECT_EQ(session.minimalCount, 1);
}

TEST_F(Reduction, SteppingThroughSubsetsAndJumpingChooseTheSame) {
  // Under "Redukcja implikantów" every subset is shown; with "Wykonaj algorytm" the
  // search jumps to the first cover. Switching from one to the other in the middle
  // gives the same choice.
  const std::vector<std::vector<int>> lists = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  Prepare(lists, 4);
  int waits = 0;
  st.atWait = [&] { st.Press(++waits < 4 ? RunButton::Reduction : RunButton::RunAll); };
  Run(RunButton::Reduction);
  EXPECT_EQ(session.implicants->SelectedNumbers(), "1 3");
  // Z1, Z2, the subsets {1} and {2} shown, then the end without showing {1, 3}.
  EXPECT_EQ(st.controls.Trace().substr(0, 2), "Z1");
  ASSERT_EQ(st.controls.comments.size(), 5U);
  EXPECT_EQ(st.controls.comments[3],
            "Sprawdzam, czy implikanty 2 wystarczą do pokrycia wszystkich wierszy jedynkowych.");
  EXPECT_EQ(st.controls.comments[4],
            "Zredukowany zbiór implikantów 1 3 wystarcza do pokrycia wszystkich wierszy. To "
            "koniec algorytmu.");
}

TEST_F(Reduction, FiftyCandidatesInAChainTakeEveryOtherOne) {
  // Row i is covered by implicants i+1 and i+2: no essential one, and the first of the
  // 2^50 - 1 subsets that covers is 1, 3, 5, ..., 49.
  std::vector<std::vector<int>> lists;
  for (int w = 0; w < 49; ++w) lists.push_back({w + 1, w + 2});
  Prepare(lists, 50, 6);
  Run(RunButton::RunAll);
  std::string expected;
  for (int k = 1; k <= 49; k += 2) expected += (k > 1 ? " " : "") + std::to_string(k);
  EXPECT_EQ(session.implicants->SelectedNumbers(), expected);
  EXPECT_EQ(session.minimalCount, 25);
  EXPECT_EQ(st.controls.commentary.front(),
            "Zredukowany zbiór implikantów " + expected +
                " wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.");
}

TEST_F(Reduction, ShowingTheChoiceMarksTheCoveredRowsAndNeverClears) {
  Prepare({{1}, {2}, {2}}, 2);
  session.implicants->Select(2, true);
  session.ShowChoice(false);
  EXPECT_EQ(session.table->notes[0].mark, 0);
  EXPECT_EQ(session.table->notes[2].mark, 1);
  EXPECT_EQ(Colours(*session.table), "BBB,BBB,BBB|LLL");
  session.table->SetMark(0, 1);
  session.ShowChoice(true);
  EXPECT_EQ(Colours(*session.table), "...,VVV,VVV|LLL");
  EXPECT_EQ(session.table->notes[0].mark, 1);
  EXPECT_TRUE(session.AllMarked());
  session.ClearMarks();
  EXPECT_FALSE(session.AllMarked());
}

}  // namespace
}  // namespace rovelin::testing
