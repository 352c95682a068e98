/*
 * Tests the core table helpers: the order and ranking of ColumnSubsets, row values and texts, term
 * texts and coverage, repeated-row detection, random filling, held dimensions, table creation, and
 * the implicant list's function text. SubsetsStepByStep builds the selection table by in-place
 * steps, so that the on-demand ColumnSubsets can be compared with it row by row for up to 10
 * columns.
 */
#include "rovelin/core/tables.h"

#include <gtest/gtest.h>

#include <set>

#include "rovelin/core/term.h"
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

// The in-place construction of the selection table, step by step as the teaching
// program describes it, to hold the on-demand selections against.
Table SubsetsStepByStep(int n) {
  Table t;
  // One row for each non-empty selection of n columns: 2^n - 1 rows, 7 for n = 3.
  ResizeTable(t, (1 << n) - 1, n);
  const int last = (1 << n) - 2;
  // Each pass moves row i in place to the next selection, then copies it into row i + 1 to start
  // the next pass; row 0 starts all zeros and becomes 10...0.
  for (int i = 0; i < last; ++i) {
    auto& w = t[i];
    int ones = 0;
    bool zero = false;
    bool done = false;
    // Scanning from the rightmost column, `ones` counts the ones seen and `zero` marks that a zero
    // was passed.
    for (int c = n - 1; c >= 0 && !done; --c) {
      if (w[c] == 1) {
        ++ones;
        // A one with a zero to its right moves one column right, and the ones already seen pack
        // right behind it: 101 becomes 011.
        if (zero) {
          w[c] = 0;
          for (int d = c + 1; d < n; ++d) w[d] = d <= c + ones ? 1 : 0;
          done = true;
        }
      } else {
        zero = true;
        // Reaching column 0 with no such move means all ones sit packed at the right; the next
        // size starts with one more one at the left: 001 becomes 110.
        if (c == 0) {
          for (int d = 0; d < n; ++d) w[d] = d <= ones ? 1 : 0;
          done = true;
        }
      }
    }
    t[i + 1] = t[i];
  }
  // The last copy is 0 followed by n - 1 ones, and setting column 0 gives the full set; for n = 1
  // the loop does not run and the one row becomes "1".
  t[last][0] = 1;
  return t;
}

std::vector<std::string> Texts(int n) {
  ColumnSubsets k(n);
  std::vector<std::string> texts;
  for (std::int64_t s = 0; s < k.Count(); ++s) texts.push_back(k.Text(s));
  return texts;
}

TEST(ColumnSubsetOrder, ComeBySizeThenLeftmostColumnFirst) {
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"10", "01", "11"}));
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"100", "010", "001", "110", "101", "011", "111"}));
  const auto four = Texts(4);
  EXPECT_EQ(
      std::vector<std::string>(four.begin(), four.begin() + 8),
      (std::vector<std::string>{"1000", "0100", "0010", "0001", "1100", "1010", "1001", "0110"}));
  EXPECT_EQ(four.back(), "1111");
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"1"}));
}

TEST(ColumnSubsetOrder, MatchTheStepByStepTableAndRankBack) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const Table t = SubsetsStepByStep(n);
    ColumnSubsets k;
    k.SetColumns(n);
    // Besides the texts matching row by row, each index must come back through both Mask and Text.
    ASSERT_EQ(k.Count(), static_cast<std::int64_t>(t.size()));
    for (std::int64_t s = 0; s < k.Count(); ++s) {
      ASSERT_EQ(k.Text(s), RowText(t, static_cast<int>(s))) << s;
      ASSERT_EQ(k.IndexOfMask(k.Mask(s)), s);
      ASSERT_EQ(k.IndexOfText(k.Text(s)), s);
    }
  }
  // Large tables rank back too, from both ends and the middle.
  for (int p : {20, 50}) {
    // For p = 50 Count is 2^50 - 1, far too many to list, so only five indices are ranked back
    // through Positions.
    ColumnSubsets k(p);
    for (std::int64_t s :
         {std::int64_t{0}, std::int64_t{p}, k.Count() / 2, k.Count() - 2, k.Count() - 1})
      EXPECT_EQ(k.IndexOfPositions(k.Positions(s)), s);
    EXPECT_EQ(k.Text(k.Count() - 1), std::string(p, '1'));
  }
}

TEST(ColumnSubsetOrder, TextsThatAreNoSelectionHaveNoIndex) {
  ColumnSubsets k(4);
  EXPECT_EQ(k.IndexOfText(""), -1);
  // All zeros is the empty selection, which has no index; "101" has the wrong length and "10x1" a
  // wrong character.
  EXPECT_EQ(k.IndexOfText("0000"), -1);
  EXPECT_EQ(k.IndexOfText("101"), -1);
  EXPECT_EQ(k.IndexOfText("10x1"), -1);
  // 1001 comes after the four single columns and after 1100 and 1010, so its index is 6.
  EXPECT_EQ(k.IndexOfText("1001"), 6);
}

struct Tables : ::testing::Test {
  RunFixture st;
  Session& session = st.session;
};

TEST_F(Tables, RowValuesReadTheLeftmostColumnAsMostSignificant) {
  st.Table({"0101", "1000"}, {"1111"});
  // 0101 reads as 5 and 1000 as 8.
  EXPECT_EQ(RowValue(session.problem.onesRows, 0), 5);
  EXPECT_EQ(RowValue(session.problem.onesRows, 1), 8);
  EXPECT_EQ(RowText(session.problem.zerosRows, 0), "1111");
}

TEST_F(Tables, TermTextsWriteEachLiteralWithItsElementNumber) {
  st.Table({"1010", "0110"}, {"1111"});
  session.problem.subsets.SetColumns(4);
  // With four columns the leftmost is X3; 1001 picks X3 and X0 from row 1010, and a positive
  // literal keeps a leading blank.
  EXPECT_EQ(TermText(session.problem, 0, session.problem.subsets.IndexOfText("1001")), " X3~X0");
  EXPECT_EQ(TermText(session.problem, 1, session.problem.subsets.IndexOfText("1101")), "~X3 X2~X0");
  EXPECT_EQ(TermText(session.problem, 1, session.problem.subsets.IndexOfText("1111")),
            "~X3 X2 X1~X0");
}

TEST_F(Tables, AbsorptionComparesOnlyTheSelectedColumns) {
  st.Table({"1010", "1110"}, {"1011", "0010"});
  session.problem.subsets.SetColumns(4);
  const std::int64_t x3x1 = session.problem.subsets.IndexOfText("1010");
  // Selection 1010 picks X3 and X1, where row 1011 matches row 1010 even though X0 differs.
  EXPECT_TRUE(TermCovers(session.problem, 0, x3x1, session.problem.zerosRows, 0));
  // 0010 differs in X3.
  EXPECT_FALSE(TermCovers(session.problem, 0, x3x1, session.problem.zerosRows, 1));
  EXPECT_TRUE(TermCovers(session.problem, 0, x3x1, session.problem.onesRows, 1));
  // Selecting X2 alone gives ~X2, which 1110 does not match.
  EXPECT_FALSE(TermCovers(session.problem, 0, session.problem.subsets.IndexOfText("0100"),
                          session.problem.onesRows, 1));
}

TEST_F(Tables, RepeatedRowsAreFoundInTheirOrder) {
  struct Case {
    std::vector<std::string> ones, zeros;
    int result;
  };
  // The result is the later row of the first pair found, with zeros rows numbered from m1 on; 0
  // stands for no repeat, since row 0 can never be the later row.
  const Case cases[] = {
      {{"00", "01"}, {"10"}, 0},       {{"00", "01", "00"}, {"11"}, 2},
      {{"01", "10"}, {"01"}, 2},        // a zeros row equal to ones row 0: m1 + 0, never 0
      {{"01", "10"}, {"11", "11"}, 3},  // zeros rows among themselves
      {{"01", "10", "01"}, {"10"}, 2},  // ones rows come first
  };
  for (const auto& p : cases) {
    // Each case goes through CreateTable again, so the cases do not mix.
    st.Table(p.ones, p.zeros);
    EXPECT_EQ(FindRepeatedRow(session.problem), p.result);
  }
}

TEST_F(Tables, RandomDataNeverRepeatsARowAndFillsAFullTable) {
  // Three columns allow 8 different rows, and 5 + 3 rows use all of them.
  session.CreateTable(3, 5, 3);
  session.FillRandom(7);
  std::set<std::string> rows;
  for (int a = 0; a < 5; ++a) rows.insert(RowText(session.problem.onesRows, a));
  for (int a = 0; a < 3; ++a) rows.insert(RowText(session.problem.zerosRows, a));
  EXPECT_EQ(rows.size(), 8U);
  EXPECT_EQ(FindRepeatedRow(session.problem), 0);
  // The view shows what was drawn.
  EXPECT_EQ(session.table->onesFields[2].text,
            std::to_string(RowValue(session.problem.onesRows, 2)));
  EXPECT_EQ(session.table->OnesCell(2, 0).checked, session.problem.onesRows[2][0] == 1);

  // CreateTable returns the dimensions it kept; the same dimensions and the same seed must draw
  // the same rows.
  Dimensions w = session.CreateTable(20, 50, 50);
  session.FillRandom(7);
  const std::string first = RowText(session.problem.zerosRows, 49);
  session.CreateTable(w.columns, w.onesRows, w.zerosRows);
  session.FillRandom(7);
  EXPECT_EQ(RowText(session.problem.zerosRows, 49), first);
}

TEST_F(Tables, RandomDataWithoutATableShowsTheMessageAndChangesNothing) {
  session.FillRandomData();
  ASSERT_EQ(st.ui.messages.size(), 1U);
  EXPECT_EQ(st.ui.messages[0].text,
            "Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
  EXPECT_EQ(st.ui.messages[0].caption, "Błąd");
  EXPECT_EQ(st.ui.messages[0].icon, platform::Icon::Error);
  // The refusal creates no table.
  EXPECT_EQ(session.table, nullptr);
}

TEST(Dimensions, RowsShrinkUntilAllCanDiffer) {
  struct Case {
    int n, m1, m0, heldOnes, heldZeros;
  };
  // With n columns only 2^n rows can differ: ones rows keep at most 2^n - 1 so one is left for
  // zeros, and zeros get the rest; 4 columns with 10 and 10 keep 10 and 6.
  const Case cases[] = {
      {2, 50, 50, 3, 1},  {3, 7, 3, 7, 1},      {3, 4, 4, 4, 4},
      {4, 10, 10, 10, 6}, {20, 50, 50, 50, 50}, {2, 1, 50, 1, 3},
  };
  for (const auto& p : cases) {
    const Dimensions w = HoldDimensions(p.n, p.m1, p.m0);
    EXPECT_EQ(w.onesRows, p.heldOnes) << p.n << " " << p.m1 << " " << p.m0;
    EXPECT_EQ(w.zerosRows, p.heldZeros) << p.n << " " << p.m1 << " " << p.m0;
  }
}

TEST_F(Tables, CreatingATableSizesEverythingAndStartsClean) {
  const Dimensions w = session.CreateTable(4, 3, 2);
  EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(session.problem.columnCount, 4);
  EXPECT_EQ(session.problem.onesRowCount, 3);
  EXPECT_EQ(session.problem.zerosRowCount, 2);
  // One implicant row per ones row, all zero.
  EXPECT_EQ(session.problem.implicants, (Table{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  // Four columns by three ones rows give 12 cells; each cell's tag is its index.
  EXPECT_EQ(session.table->onesCells.size(), 12U);
  EXPECT_EQ(session.table->zerosCells[7].tag, 7);
  EXPECT_EQ(session.table->zerosFields[1].text, "0");
  // Notes start as a single blank, not empty.
  EXPECT_EQ(session.table->notes[2].caption, " ");
  EXPECT_EQ(Colours(*session.table), "BBBB,BBBB,BBBB|LLLL,LLLL");
  EXPECT_TRUE(session.tableClean);
  EXPECT_EQ(session.coverage->RowCount(), 3);
  EXPECT_EQ(session.implicants->Count(), 0);
}

TEST_F(Tables, TheFunctionTextKeepsItsBlanks) {
  st.Table({"1010", "0001"}, {"1111"});
  session.problem.subsets.SetColumns(4);
  auto add = [&](int row, const char* subset, int k) {
    // Each added implicant is the term of `row` under the named selection, with its text as
    // caption.
    const std::int64_t s = session.problem.subsets.IndexOfText(subset);
    session.implicants->Add(row, s, k, TermText(session.problem, row, s), true);
  };
  add(0, "1001", 0);  // " X3~X0"
  add(1, "0010", 1);  // "~X1"
  add(1, "0001", 2);  // " X0"
  // The number is followed by three blanks, and the term keeps its own leading blank, giving four
  // before X3.
  EXPECT_EQ(session.implicants->Entry(1).caption, "1    X3~X0");
  session.implicants->Select(1, true);
  session.implicants->Select(2, true);
  // The selected terms follow "F = ", joined by " + " and ended with a blank; the first term's
  // leading blank makes the double space.
  EXPECT_EQ(session.implicants->FunctionText(), "F =  X3~X0 + ~X1 ");
  EXPECT_EQ(session.implicants->SelectedNumbers(), "1 2");
  EXPECT_LT(session.implicants->SelectedCount(), session.implicants->Count());
  EXPECT_EQ(session.implicants->SelectedCount(), 2);
  session.implicants->Select(1, false);
  // Deselecting the first entry leaves only ~X1.
  EXPECT_EQ(session.implicants->FunctionText(), "F = ~X1 ");
}

}  // namespace
}  // namespace rovelin::testing
