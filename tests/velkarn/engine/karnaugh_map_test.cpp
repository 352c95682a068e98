/*
 * Checks how functions of one to six variables are laid out as Karnaugh maps and how cover
 * products become loops. LayOutKarnaughMap takes a function and a cover. It returns cells in maps
 * of up to 4 by 4, with rows, columns and maps in Gray-code order, plus one loop per product. Each
 * loop is a list of rectangular segments, one per map and per piece that wraps across an edge. The
 * tests read cells through CellAt, and loops through their segments and terms.
 */
#include "velkarn/engine/karnaugh_map.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>

#include "velkarn/engine/minimization.h"

namespace velkarn::engine {

// Lets gtest print LoopSegment values in failure messages; it sits in the engine namespace so
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const LoopSegment& s) {
  return out << "{map " << s.map << " rows " << s.firstRow << ".." << s.lastRow << " columns "
             << s.firstColumn << ".." << s.lastColumn << " open " << s.openTop << s.openBottom
             << s.openLeft << s.openRight << "}";
}

namespace {

// The term numbers as the map shows them: maps separated by "|", rows by "/".
std::string TermGrid(const KarnaughMap& map) {
  std::ostringstream text;
  // Walks maps, then rows, then columns, so the string reads each map's rows top to bottom.
  for (int m = 0; m < map.maps; ++m) {
    if (m > 0) text << " | ";
    for (int r = 0; r < map.rows; ++r) {
      if (r > 0) text << " / ";
      for (int c = 0; c < map.columns; ++c) {
        text << (c > 0 ? " " : "") << map.CellAt(m, r, c).term;
      }
    }
  }
  return text.str();
}

Function Ones(int width, std::vector<int> ones, std::vector<int> dontCares = {}) {
  return Function{width, std::move(ones), std::move(dontCares)};
}

// Columns follow x1x0 as 00 01 11 10 and rows follow x3x2 the same way, so 3 sits before 2. Five
// and six variables add maps on x4 and on x5x4, the latter ordered 00 01 11 10, which puts terms
// 48 to 63 third.
TEST(KarnaughMap, LaysOutTermsInGrayCodeOrderAsTextbooksDo) {
  const struct {
    int width;
    const char* grid;
  } cases[] = {
      {1, "0 1"},
      {2, "0 1 / 2 3"},
      {3, "0 1 3 2 / 4 5 7 6"},
      {4, "0 1 3 2 / 4 5 7 6 / 12 13 15 14 / 8 9 11 10"},
      {5,
       "0 1 3 2 / 4 5 7 6 / 12 13 15 14 / 8 9 11 10 | "
       "16 17 19 18 / 20 21 23 22 / 28 29 31 30 / 24 25 27 26"},
      {6,
       "0 1 3 2 / 4 5 7 6 / 12 13 15 14 / 8 9 11 10 | "
       "16 17 19 18 / 20 21 23 22 / 28 29 31 30 / 24 25 27 26 | "
       "48 49 51 50 / 52 53 55 54 / 60 61 63 62 / 56 57 59 58 | "
       "32 33 35 34 / 36 37 39 38 / 44 45 47 46 / 40 41 43 42"},
  };
  for (const auto& c : cases) {
    const std::optional<KarnaughMap> map = LayOutKarnaughMap(Ones(c.width, {}), {});
    ASSERT_TRUE(map) << c.width;
    EXPECT_EQ(TermGrid(*map), c.grid) << c.width;
  }
}

TEST(KarnaughMap, IsLaidOutOnlyForOneToSixVariables) {
  // Zero and seven variables give no map, even with a One listed.
  EXPECT_FALSE(LayOutKarnaughMap(Ones(0, {}), {}).has_value());
  EXPECT_FALSE(LayOutKarnaughMap(Ones(7, {1}), {}).has_value());
  const KarnaughMap six = *LayOutKarnaughMap(Ones(6, {}), {});
  EXPECT_EQ(six.rowVariables, (std::vector<int>{3, 2}));
  EXPECT_EQ(six.columnVariables, (std::vector<int>{1, 0}));
  EXPECT_EQ(six.mapVariables, (std::vector<int>{5, 4}));
  // mapCodes gives the x5x4 value at each map position, 0 1 3 2, the same Gray order as rows and
  // columns.
  EXPECT_EQ(six.mapCodes, (std::vector<int>{0, 1, 3, 2}));
}

TEST(KarnaughMap, CellsSideBySideWrappingIncludedDifferInOneVariable) {
  // Each width is laid out with no Ones, since only term positions are checked.
  for (int width = 1; width <= kMapVariables; ++width) {
    const KarnaughMap map = *LayOutKarnaughMap(Ones(width, {}), {});
    std::set<int> terms;
    for (const MapCell& cell : map.cells) terms.insert(cell.term);
    EXPECT_EQ(static_cast<int>(terms.size()), 1 << width);
    // Cells hold 2^width distinct terms, the largest being 2^width - 1.
    EXPECT_EQ(*terms.rbegin(), (1 << width) - 1);
    for (const MapCell& cell : map.cells) {
      // These are the right, lower and next-map neighbours, each wrapping with %. For width 4, row
      // 0 column 3 (term 2) wraps to column 0 (term 0), which differs only in x1.
      const int neighbours[][3] = {
          {cell.map, cell.row, (cell.column + 1) % map.columns},
          {cell.map, (cell.row + 1) % map.rows, cell.column},
          {(cell.map + 1) % map.maps, cell.row, cell.column},
      };
      for (const auto& n : neighbours) {
        const MapCell& other = map.CellAt(n[0], n[1], n[2]);
        if (other.term == cell.term) continue;  // an axis of one position
        // A single differing bit means the two terms differ in one variable.
        EXPECT_EQ(__builtin_popcount(other.term ^ cell.term), 1)
            << "width " << width << ": " << cell.term << " beside " << other.term;
      }
    }
  }
}

TEST(KarnaughMap, CellsShowOneZeroOrDontCare) {
  // With two variables the row is x1 and the column x0, so cell (0,0,1) is term 1, the Don't care,
  // and (0,1,1) is term 3, the One.
  const KarnaughMap map = *LayOutKarnaughMap(Ones(2, {3}, {1}), {});
  EXPECT_EQ(map.CellAt(0, 0, 0).value, Function::Value::Zero);
  EXPECT_EQ(map.CellAt(0, 0, 1).value, Function::Value::DontCare);
  EXPECT_EQ(map.CellAt(0, 1, 1).value, Function::Value::One);
}

// One expected loop: the function's width, the product as (bits that must be 1, bits that must be
// 0) and the segments LayOutKarnaughMap must give.
struct LoopCase {
  const char* name;
  int width;
  engine::Cube product;
  std::vector<LoopSegment> segments;
};

TEST(KarnaughMap, LoopsWrappingAroundAnEdgeAreOpenThere) {
  // Segments are {map, first row, last row, first column, last column, open top, bottom, left,
  // right}; a segment is open on each edge where its loop continues around the map.
  const LoopCase cases[] = {
      // ~x2~x0 over four variables: the four corners, each open at its two outer edges.
      {"corners",
       4,
       {0, 0b0101},
       {{0, 0, 0, 0, 0, true, false, true, false},
        {0, 0, 0, 3, 3, true, false, false, true},
        {0, 3, 3, 0, 0, false, true, true, false},
        {0, 3, 3, 3, 3, false, true, false, true}}},
      // ~x0 over three variables: the outer columns of both rows.
      {"outer columns",
       3,
       {0, 0b001},
       {{0, 0, 1, 0, 0, false, false, true, false}, {0, 0, 1, 3, 3, false, false, false, true}}},
      // x0 over four variables: the middle columns, closed.
      {"middle columns", 4, {0b0001, 0}, {{0, 0, 3, 1, 2, false, false, false, false}}},
      // x2 over four variables: rows 01 and 11.
      {"middle rows", 4, {0b0100, 0}, {{0, 1, 2, 0, 3, false, false, false, false}}},
      // ~x3 over four variables: rows 00 and 01, the top half.
      {"top half", 4, {0, 0b1000}, {{0, 0, 1, 0, 3, false, false, false, false}}},
      // x5x0 over six variables: maps 11 and 10, the middle columns.
      {"two of four maps",
       6,
       {0b100001, 0},
       {{2, 0, 3, 1, 2, false, false, false, false}, {3, 0, 3, 1, 2, false, false, false, false}}},
  };
  for (const LoopCase& c : cases) {
    // The function has no Ones, so the loop comes from the cover alone.
    const KarnaughMap map = *LayOutKarnaughMap(Ones(c.width, {}), Cover{{c.product}});
    ASSERT_EQ(map.loops.size(), 1u);
    EXPECT_EQ(map.loops[0].segments, c.segments) << c.name;
  }
}

TEST(KarnaughMap, AFiveVariableLoopIsDrawnInEachMapItSpans) {
  // x3x1 over five variables: rows 11 and 10, columns 11 and 10, in both maps.
  const KarnaughMap map = *LayOutKarnaughMap(Ones(5, {}), Cover{{engine::Cube{0b01010, 0}}});
  const std::vector<LoopSegment> expected = {{0, 2, 3, 2, 3, false, false, false, false},
                                             {1, 2, 3, 2, 3, false, false, false, false}};
  EXPECT_EQ(map.loops[0].segments, expected);
  // terms lists the product's eight terms, where x4, x2 and x0 are free, in ascending order across
  // both maps.
  EXPECT_EQ(map.loops[0].terms, (std::vector<int>{10, 11, 14, 15, 26, 27, 30, 31}));
}

// The cells inside a loop's segments are exactly the terms of its product, each once.
TEST(KarnaughMap, LoopCellsEqualTheirProductsTerms) {
  std::mt19937 random(26);
  for (int round = 0; round < 200; ++round) {
    // The width cycles from 1 to kMapVariables. Each term is a One for draws 0 to 3, a Don't care
    // for 4, and otherwise a Zero.
    const int width = 1 + round % kMapVariables;
    Function function{width, {}, {}};
    for (int term = 0; term < (1 << width); ++term) {
      const unsigned draw = random() % 10;
      if (draw < 4) function.ones.push_back(term);
      if (draw == 4) function.dontCares.push_back(term);
    }
    const Minimized minimized = Minimize(function);
    const KarnaughMap map = *LayOutKarnaughMap(function, minimized.cover);
    // There is one loop per product of the minimized cover.
    ASSERT_EQ(map.loops.size(), minimized.cover.products.size());
    for (const MapLoop& loop : map.loops) {
      // A multiset, so a cell counted by two segments of one loop shows up as a duplicate and
      // fails the comparison.
      std::multiset<int> inside;
      for (const LoopSegment& s : loop.segments) {
        for (int r = s.firstRow; r <= s.lastRow; ++r) {
          for (int c = s.firstColumn; c <= s.lastColumn; ++c) {
            inside.insert(map.CellAt(s.map, r, c).term);
          }
        }
      }
      std::multiset<int> expected;
      for (int term = 0; term < (1 << width); ++term) {
        if (loop.product.Contains(term)) expected.insert(term);
      }
      EXPECT_EQ(inside, expected) << "round " << round;
      // loop.terms must hold the same terms as the covered cells, each once.
      EXPECT_EQ(std::multiset<int>(loop.terms.begin(), loop.terms.end()), expected);
    }
  }
}

}  // namespace
}  // namespace velkarn::engine
