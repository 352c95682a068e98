#include "velkarn/engine/term_table.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace velkarn {
namespace {

// A table from lines of blank-separated cells, the first line the header.
engine::StringGrid Grid(const std::vector<std::string>& lines) {
  engine::StringGrid grid;
  std::vector<std::vector<std::string>> cells;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    cells.emplace_back();
    for (std::string cell; in >> cell;) cells.back().push_back(cell);
  }
  grid.SetColCount(static_cast<int>(cells[0].size()));
  grid.SetRowCount(static_cast<int>(cells.size()));
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, row, cells[row][col]);
  }
  return grid;
}

std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const char* const kHeader = "x9 x8 x7 x6 x5 x4 x3 x2 x1 x0";

TEST(TermTableTest, LoadTermTableWritesOneRowPerTerm) {
  engine::StringGrid table;
  engine::LoadTermTable(table, "x3~x1+x2~x2+~x9x0");
  EXPECT_EQ(table.ToText(), Text({kHeader, "- - - - - - 1 - 0 -",
                                  "- - - - - - - 0 - -",  // both ways: negated
                                  "0 - - - - - - - - 1"}));
  engine::LoadTermTable(table, "1");
  EXPECT_EQ(table.ToText(), Text({kHeader, "- - - - - - - - - -"}));
  engine::LoadTermTable(table, "+x1");
  EXPECT_EQ(table.ToText(), Text({kHeader, "- - - - - - - - - -", "- - - - - - - - 1 -"}));
}

TEST(TermTableTest, FillTermRowRewritesEveryCell) {
  engine::StringGrid table;
  engine::LoadTermTable(table, "x9x8x7x6x5x4x3x2x1x0");
  engine::FillTermRow(table, "x3~x1", 1);
  EXPECT_EQ(table.ToText(), Text({kHeader, "- - - - - - 1 - 0 -"}));
}

TEST(TermTableTest, ColumnSortIsStableAndDropsUnusedVariables) {
  engine::StringGrid table;
  engine::LoadTermTable(table, "x3x1+~x3x0+x3~x1x0");
  engine::SortColumnsByDontCares(table);
  EXPECT_EQ(table.ToText(), Text({"x3 x1 x0 x9 x8 x7 x6 x5 x4 x2", "1 1 - - - - - - - -",
                                  "0 - 1 - - - - - - -", "1 0 1 - - - - - - -"}));
  engine::DropEmptyTrailingColumns(table);
  EXPECT_EQ(table.ToText(), Text({"x3 x1 x0", "1 1 -", "0 - 1", "1 0 1"}));

  engine::LoadTermTable(table, "x8x9+x0");
  engine::SortColumnsByDontCares(table);
  engine::DropEmptyTrailingColumns(table);
  EXPECT_EQ(table.ToText(), Text({"x9 x8 x0", "1 1 -", "- - 1"}));
}

TEST(TermTableTest, DropEmptyTrailingColumnsStopsAtOneColumnForAConstant) {
  for (const char* constant : {"0", "1"}) {
    engine::StringGrid table;
    engine::LoadTermTable(table, constant);
    engine::SortColumnsByDontCares(table);
    engine::DropEmptyTrailingColumns(table);
    EXPECT_EQ(table.ToText(), Text({"x9", "-"})) << constant;
  }
}

TEST(TermTableTest, SplitAddressValueAndCoveredRows) {
  // x2x1 + x0 over the address x2 x1: the row x0 is split into all four address
  // values, and its copy with value 3 lies in the row x2x1.
  engine::StringGrid table;
  engine::LoadTermTable(table, "x2x1+x0");
  engine::SortColumnsByDontCares(table);
  engine::DropEmptyTrailingColumns(table);
  engine::SplitAddressDontCares(table, 2);
  EXPECT_EQ(table.ToText(), Text({"x2 x1 x0", "1 1 -", "0 0 1", "1 0 1", "0 1 1", "1 1 1"}));
  engine::AddAddressValueColumn(table, 2);
  EXPECT_EQ(table.ToText(),
            Text({"x2 x1 x0 Adr.v.", "0 0 1 0", "0 1 1 1", "1 0 1 2", "1 1 - 3", "1 1 1 3"}));
  EXPECT_TRUE(engine::RowCovers(table, 4, 5, 2));
  EXPECT_FALSE(engine::RowCovers(table, 5, 4, 2));
  EXPECT_FALSE(engine::RowCovers(table, 4, 4, 2));
  EXPECT_FALSE(engine::RowCovers(table, 3, 4, 2));  // another address value
  engine::RemoveCoveredRows(table, 2);
  EXPECT_EQ(table.ToText(), Text({"x2 x1 x0 Adr.v.", "0 0 1 0", "0 1 1 1", "1 0 1 2", "1 1 - 3"}));
  EXPECT_EQ(engine::DataInputFunction(table, 0, 2), "x0");
  EXPECT_EQ(engine::DataInputFunction(table, 3, 2), "1");
}

TEST(TermTableTest, AddressValueSortKeepsRowsOfEqualValueInOrder) {
  engine::StringGrid table =
      Grid({"x3 x2 x1", "1 0 a", "0 1 b", "1 0 c", "0 0 d", "1 1 e", "0 1 f"});
  engine::AddAddressValueColumn(table, 2);
  EXPECT_EQ(table.ToText(), Text({"x3 x2 x1 Adr.v.", "0 0 d 0", "0 1 b 1", "0 1 f 1", "1 0 a 2",
                                  "1 0 c 2", "1 1 e 3"}));
}

TEST(TermTableTest, RemoveCoveredRowsKeepsTheFirstOfEqualRowsAndMergesOnlyCovered) {
  engine::StringGrid table =
      Grid({"x3 x1 x0 Adr.v.", "1 1 0 1", "1 - 0 1", "1 1 0 1", "0 1 0 0", "1 1 - 1"});
  engine::RemoveCoveredRows(table, 1);
  // Row "1 - 0" covers the first row; row "1 1 -" is not covered by "1 - 0".
  EXPECT_EQ(table.ToText(), Text({"x3 x1 x0 Adr.v.", "1 - 0 1", "0 1 0 0", "1 1 - 1"}));
}

TEST(TermTableTest, ResidualFunctionReadsTheDataColumnsOfOneAddressValue) {
  engine::StringGrid table;
  engine::PrepareTermTable(table, "x3~x1+x3x0", 1);
  EXPECT_EQ(table.ToText(), Text({"x3 x1 x0 Adr.v.", "1 0 - 1", "1 - 1 1"}));
  EXPECT_EQ(engine::ResidualFunction(table, 1, 1), "~x1+x0");
  EXPECT_EQ(engine::ResidualFunction(table, 0, 1), "0");

  engine::PrepareTermTable(table, "x1x0+x1~x0", 1);
  EXPECT_EQ(engine::ResidualFunction(table, 1, 1), "x0+~x0");
  EXPECT_EQ(engine::DataInputFunction(table, 1, 1), "1");
  EXPECT_EQ(engine::DataInputFunction(table, 0, 1), "0");

  engine::PrepareTermTable(table, "x5", 1);
  EXPECT_EQ(engine::DataInputFunction(table, 0, 1), "0");
  EXPECT_EQ(engine::DataInputFunction(table, 1, 1), "1");
  engine::PrepareTermTable(table, "~x5", 1);
  EXPECT_EQ(engine::DataInputFunction(table, 0, 1), "1");
  EXPECT_EQ(engine::DataInputFunction(table, 1, 1), "0");
}

TEST(TermTableTest, RowProduct) {
  engine::StringGrid table = Grid({"x4 x3 x2 x1", "1 0 - 1", "- - - -"});
  EXPECT_EQ(engine::RowProduct(table, 0, 4, 0), "x4~x3x1");
  EXPECT_EQ(engine::RowProduct(table, 1, 3, 0), "~x3");
  EXPECT_EQ(engine::RowProduct(table, 2, 3, 0), "0");
  EXPECT_EQ(engine::RowProduct(table, 0, 4, 1), "0");
}

TEST(TermTableTest, LiteralColumnsKeepTheLowVariablesThenTheUsedOnes) {
  engine::StringGrid table, scratch;
  engine::LoadTermTable(table, "x9~x7x3~x0+~x7x4");
  engine::KeepLowColumns(table, 9);  // nothing to drop: x9 is used
  EXPECT_EQ(table.ColCount(), 10);
  std::vector<std::string> names = engine::DropEmptyColumns(table, scratch);
  EXPECT_EQ(names, (std::vector<std::string>{"x9", "x7", "x4", "x3", "x0"}));
  EXPECT_EQ(table.ToText(), Text({"x9 x7 x4 x3 x0", "1 0 - 1 0", "- 0 1 - -"}));
  EXPECT_EQ(scratch, table);

  engine::LoadTermTable(table, "x3~x1+x0");
  engine::KeepLowColumns(table, 3);
  EXPECT_EQ(table.ToText(), Text({"x3 x2 x1 x0", "1 - 0 -", "- - - 1"}));
  EXPECT_EQ(engine::DropEmptyColumns(table, scratch), (std::vector<std::string>{"x3", "x1", "x0"}));
  engine::KeepLowColumns(table, 0);
  EXPECT_EQ(table.ToText(), Text({"x0", "-", "1"}));
}

TEST(TermTableTest, SplitAddressDontCaresLeavesOutColumnsTheTableDoesNotHave) {
  // Splitting x4 of "0 -" makes a second "0 1", which goes: only the first of equal rows stays.
  engine::StringGrid table = Grid({"x7 x4", "- 1", "0 -"});
  engine::SplitAddressDontCares(table, 10);
  EXPECT_EQ(table.ToText(), Text({"x7 x4", "0 1", "0 0", "1 1"}));
}

TEST(TermTableTest, RepeatedProductsAreSplitOnce) {
  // 5000 copies of ~x1x2 and x0 over the address x2 x1 x0: the first copy is split over x0
  // and every other copy goes, so the table holds one row per cube.
  std::string text;
  for (int k = 0; k < 5000; ++k) text += "~x1x2+";
  text += "x0";
  engine::StringGrid table;
  engine::PrepareTermTable(table, text, 3);
  EXPECT_EQ(table.ToText(),
            Text({"x2 x1 x0 Adr.v.", "0 0 1 1", "0 1 1 3", "1 0 0 4", "1 0 1 5", "1 1 1 7"}));
}

// The covered-row removal as it reads, with its own test of covering: after every
// deletion the search starts again from the first pair (i ascending, then j), and row i
// covers row j when both carry the same address value and every data cell of i that is
// "0" or "1" is the same in j.
void RemoveCoveredRowsFromTheStart(engine::StringGrid& table, int a) {
  const int value = table.ColCount() - 1;
  const auto covers = [&](int i, int j) {
    if (i == j || table.Cell(value, i) != table.Cell(value, j)) return false;
    for (int col = a; col < value; ++col) {
      const std::string& cell = table.Cell(col, i);
      if ((cell == "0" || cell == "1") && table.Cell(col, j) != cell) return false;
    }
    return true;
  };
  for (bool found = true; found;) {
    found = false;
    for (int i = 1; i < table.RowCount() && !found; ++i) {
      for (int j = 1; j < table.RowCount() && !found; ++j) {
        if (covers(i, j)) {
          table.DeleteRow(j);
          found = true;
        }
      }
    }
  }
}

TEST(TermTableTest, RemoveCoveredRowsAgreesWithSearchingFromTheStart) {
  std::mt19937 random(4711);
  const char* const cells[] = {"0", "1", "-"};
  for (int round = 0; round < 300; ++round) {
    const int a = 1 + static_cast<int>(random() % 2);
    const int data = 1 + static_cast<int>(random() % 4);
    const int rows = 1 + static_cast<int>(random() % 30);
    engine::StringGrid table;
    table.SetColCount(a + data + 1);
    table.SetRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row) {
      for (int col = 0; col < a + data; ++col) table.SetCell(col, row, cells[random() % 3]);
      table.SetCell(a + data, row, std::to_string(random() % 2));
    }
    engine::StringGrid expected = table;
    RemoveCoveredRowsFromTheStart(expected, a);
    engine::RemoveCoveredRows(table, a);
    ASSERT_EQ(table.ToText(), expected.ToText()) << "round " << round;
  }
}

}  // namespace
}  // namespace velkarn
