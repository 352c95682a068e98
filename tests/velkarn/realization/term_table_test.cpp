#include "velkarn/engine/term_table.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "velkarn/engine/minterm_table.h"

namespace velkarn {
namespace {

// The table as a printed term table: a header of the column names (and "Adr.v." once the
// rows have address values), then one line of cells per row.
std::string Text(const engine::TermTable& table) {
  std::string text;
  for (int variable : table.columns) text += engine::VariableName(variable) + " ";
  if (!table.addresses.empty()) text += "Adr.v. ";
  text.back() = '\n';
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    for (int variable : table.columns) {
      const unsigned bit = 1u << variable;
      text += (table.rows[row].NegMask & bit) != 0   ? "0 "
              : (table.rows[row].PosMask & bit) != 0 ? "1 "
                                                     : "- ";
    }
    if (!table.addresses.empty()) text += std::to_string(table.addresses[row]) + " ";
    text.back() = '\n';
  }
  return text;
}

std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A table from lines of blank-separated cells, the first line the header ("x3 x1 x0",
// with "Adr.v." last when the rows carry their address values).
engine::TermTable Table(const std::vector<std::string>& lines) {
  engine::TermTable table;
  std::istringstream header(lines[0]);
  bool addresses = false;
  for (std::string name; header >> name;) {
    if (name == engine::kAddressValueHeader) {
      addresses = true;
    } else {
      table.columns.push_back(name[1] - '0');
    }
  }
  for (std::size_t line = 1; line < lines.size(); ++line) {
    std::istringstream in(lines[line]);
    engine::Cube row;
    std::string cell;
    for (int variable : table.columns) {
      in >> cell;
      if (cell == "0") row.NegMask |= 1u << variable;
      if (cell == "1") row.PosMask |= 1u << variable;
    }
    table.rows.push_back(row);
    if (addresses && in >> cell) table.addresses.push_back(std::stoul(cell));
  }
  return table;
}

engine::TermTable Loaded(const std::string& text) {
  return engine::LoadTermTable(engine::ReadSumLeniently(text));
}

// The labels of the data inputs of a prepared table.
std::vector<std::string> InputLabels(const engine::TermTable& table, int address) {
  std::vector<std::string> labels;
  for (const engine::Cover& input : engine::DataInputFunctions(table, address))
    labels.push_back(engine::ColumnSumText(table, input, address, table.Width()));
  return labels;
}

const char* const kHeader = "x9 x8 x7 x6 x5 x4 x3 x2 x1 x0";

TEST(TermTableTest, LoadTermTableWritesOneRowPerTerm) {
  EXPECT_EQ(Text(Loaded("x3~x1+x2~x2+~x9x0")), Text({kHeader, "- - - - - - 1 - 0 -",
                                                     "- - - - - - - 0 - -",  // both ways: negated
                                                     "0 - - - - - - - - 1"}));
  EXPECT_EQ(Text(Loaded("1")), Text({kHeader, "- - - - - - - - - -"}));
  EXPECT_EQ(Text(Loaded("+x1")), Text({kHeader, "- - - - - - - - - -", "- - - - - - - - 1 -"}));
  // Tokens that name no variable from x0 to x9 are left out.
  EXPECT_EQ(Text(Loaded("x12~x3x")), Text({kHeader, "- - - - - - 0 - - -"}));
}

TEST(TermTableTest, ColumnSortIsStableAndDropsUnusedVariables) {
  engine::TermTable table = Loaded("x3x1+~x3x0+x3~x1x0");
  engine::SortColumnsByDontCares(table);
  EXPECT_EQ(Text(table), Text({"x3 x1 x0 x9 x8 x7 x6 x5 x4 x2", "1 1 - - - - - - - -",
                               "0 - 1 - - - - - - -", "1 0 1 - - - - - - -"}));
  engine::DropEmptyTrailingColumns(table);
  EXPECT_EQ(Text(table), Text({"x3 x1 x0", "1 1 -", "0 - 1", "1 0 1"}));

  table = Loaded("x8x9+x0");
  engine::SortColumnsByDontCares(table);
  engine::DropEmptyTrailingColumns(table);
  EXPECT_EQ(Text(table), Text({"x9 x8 x0", "1 1 -", "- - 1"}));
}

TEST(TermTableTest, DropEmptyTrailingColumnsStopsAtOneColumnForAConstant) {
  for (const char* constant : {"0", "1"}) {
    engine::TermTable table = Loaded(constant);
    engine::SortColumnsByDontCares(table);
    engine::DropEmptyTrailingColumns(table);
    EXPECT_EQ(Text(table), Text({"x9", "-"})) << constant;
  }
}

TEST(TermTableTest, SplitAddressValueAndCoveredRows) {
  // x2x1 + x0 over the address x2 x1: the row x0 is split into all four address
  // values, and its copy with value 3 lies in the row x2x1.
  engine::TermTable table = Loaded("x2x1+x0");
  engine::SortColumnsByDontCares(table);
  engine::DropEmptyTrailingColumns(table);
  engine::SplitAddressDontCares(table, 2);
  EXPECT_EQ(Text(table), Text({"x2 x1 x0", "1 1 -", "0 0 1", "1 0 1", "0 1 1", "1 1 1"}));
  engine::AddAddressValues(table, 2);
  EXPECT_EQ(Text(table),
            Text({"x2 x1 x0 Adr.v.", "0 0 1 0", "0 1 1 1", "1 0 1 2", "1 1 - 3", "1 1 1 3"}));
  engine::RemoveCoveredRows(table, 2);
  EXPECT_EQ(Text(table), Text({"x2 x1 x0 Adr.v.", "0 0 1 0", "0 1 1 1", "1 0 1 2", "1 1 - 3"}));
  EXPECT_EQ(InputLabels(table, 2), (std::vector<std::string>{"x0", "x0", "x0", "1"}));
}

TEST(TermTableTest, AddressValueSortKeepsRowsOfEqualValueInOrder) {
  engine::TermTable table =
      Table({"x3 x2 x1", "1 0 1", "0 1 0", "1 0 0", "0 0 1", "1 1 1", "0 1 1"});
  engine::AddAddressValues(table, 2);
  EXPECT_EQ(Text(table), Text({"x3 x2 x1 Adr.v.", "0 0 1 0", "0 1 0 1", "0 1 1 1", "1 0 1 2",
                               "1 0 0 2", "1 1 1 3"}));
}

TEST(TermTableTest, RemoveCoveredRowsKeepsTheFirstOfEqualRowsAndDropsOnlyCovered) {
  engine::TermTable table =
      Table({"x3 x1 x0 Adr.v.", "1 1 0 1", "1 - 0 1", "1 1 0 1", "0 1 0 0", "1 1 - 1"});
  engine::RemoveCoveredRows(table, 1);
  // Row "1 - 0" covers the first row; row "1 1 -" is not covered by "1 - 0".
  EXPECT_EQ(Text(table), Text({"x3 x1 x0 Adr.v.", "1 - 0 1", "0 1 0 0", "1 1 - 1"}));
}

TEST(TermTableTest, DataInputFunctionsReadTheDataColumnsOfOneAddressValue) {
  engine::TermTable table = engine::PrepareTermTable(engine::ReadSumLeniently("x3~x1+x3x0"), 1);
  EXPECT_EQ(Text(table), Text({"x3 x1 x0 Adr.v.", "1 0 - 1", "1 - 1 1"}));
  EXPECT_EQ(InputLabels(table, 1), (std::vector<std::string>{"0", "~x1+x0"}));

  // x0 and ~x0 as whole products: the constant 1.
  table = engine::PrepareTermTable(engine::ReadSumLeniently("x1x0+x1~x0"), 1);
  EXPECT_EQ(engine::DataInputFunctions(table, 1)[1], (engine::Cover{{engine::Cube{}}}));
  EXPECT_EQ(InputLabels(table, 1), (std::vector<std::string>{"0", "1"}));

  table = engine::PrepareTermTable(engine::ReadSumLeniently("x5"), 1);
  EXPECT_EQ(InputLabels(table, 1), (std::vector<std::string>{"0", "1"}));
  table = engine::PrepareTermTable(engine::ReadSumLeniently("~x5"), 1);
  EXPECT_EQ(InputLabels(table, 1), (std::vector<std::string>{"1", "0"}));
}

TEST(TermTableTest, ColumnProductTextFollowsTheColumnOrder) {
  const engine::TermTable table = Table({"x4 x3 x2 x1", "1 0 - 1", "- - - -"});
  EXPECT_EQ(engine::ColumnProductText(table, table.rows[0], 0, 4), "x4~x3x1");
  EXPECT_EQ(engine::ColumnProductText(table, table.rows[0], 1, 3), "~x3");
  EXPECT_EQ(engine::ColumnProductText(table, table.rows[0], 2, 3), "");
  EXPECT_EQ(engine::ColumnProductText(table, table.rows[1], 0, 4), "");
  // The columns, not the variable numbers, order the literals.
  const engine::TermTable swapped = Table({"x1 x4", "1 0"});
  EXPECT_EQ(engine::ColumnProductText(swapped, swapped.rows[0], 0, 2), "x1~x4");
}

TEST(TermTableTest, MintermTableHasAColumnPerUsedVariableAndEachMintermOnce) {
  // x9~x7x3~x0 + ~x7x4: 2 + 8 minterms, of which x9~x7x4x3~x0 is in both.
  const engine::TermTable table =
      engine::BuildMintermTable(engine::ReadSumLeniently("x9~x7x3~x0+~x7x4"));
  EXPECT_EQ(table.columns, (std::vector<int>{9, 7, 4, 3, 0}));
  EXPECT_EQ(table.rows.size(), 9u);
  for (const engine::Cube& row : table.rows) EXPECT_EQ(row.Care(), 0b1010011001u);

  EXPECT_EQ(Text(engine::BuildMintermTable(engine::ReadSumLeniently("x3~x1+x0"))),
            Text({"x3 x1 x0", "1 0 0", "0 0 1", "1 0 1", "0 1 1", "1 1 1"}));
  // Without literals there are no columns and one empty minterm.
  const engine::TermTable one = engine::BuildMintermTable(engine::ReadSumLeniently("+"));
  EXPECT_TRUE(one.columns.empty());
  EXPECT_EQ(one.rows.size(), 1u);
}

TEST(TermTableTest, SplitAddressDontCaresLeavesOutColumnsTheTableDoesNotHave) {
  // Splitting x4 of "0 -" makes a second "0 1", which goes: only the first of equal rows stays.
  engine::TermTable table = Table({"x7 x4", "- 1", "0 -"});
  engine::SplitAddressDontCares(table, 10);
  EXPECT_EQ(Text(table), Text({"x7 x4", "0 1", "0 0", "1 1"}));
}

TEST(TermTableTest, RepeatedProductsAreSplitOnce) {
  // 5000 copies of ~x1x2 and x0 over the address x2 x1 x0: the first copy is split over x0
  // and every other copy goes, so the table holds one row per cube.
  std::string text;
  for (int k = 0; k < 5000; ++k) text += "~x1x2+";
  text += "x0";
  const engine::TermTable table = engine::PrepareTermTable(engine::ReadSumLeniently(text), 3);
  EXPECT_EQ(Text(table),
            Text({"x2 x1 x0 Adr.v.", "0 0 1 1", "0 1 1 3", "1 0 0 4", "1 0 1 5", "1 1 1 7"}));
}

// The covered-row removal as it reads, with its own test of covering: after every
// deletion the search starts again from the first pair (i ascending, then j), and row i
// covers row j when both carry the same address value and every data literal of i is
// one of j.
void RemoveCoveredRowsFromTheStart(engine::TermTable& table, int a) {
  const unsigned data = table.ColumnMask(a, table.Width());
  const auto covers = [&](std::size_t i, std::size_t j) {
    if (i == j || table.addresses[i] != table.addresses[j]) return false;
    const engine::Cube& ci = table.rows[i];
    const engine::Cube& cj = table.rows[j];
    return (ci.PosMask & data & ~cj.PosMask) == 0 && (ci.NegMask & data & ~cj.NegMask) == 0;
  };
  for (bool found = true; found;) {
    found = false;
    for (std::size_t i = 0; i < table.rows.size() && !found; ++i) {
      for (std::size_t j = 0; j < table.rows.size() && !found; ++j) {
        if (covers(i, j)) {
          table.rows.erase(table.rows.begin() + static_cast<std::ptrdiff_t>(j));
          table.addresses.erase(table.addresses.begin() + static_cast<std::ptrdiff_t>(j));
          found = true;
        }
      }
    }
  }
}

TEST(TermTableTest, RemoveCoveredRowsAgreesWithSearchingFromTheStart) {
  std::mt19937 random(4711);
  for (int round = 0; round < 300; ++round) {
    const int a = 1 + static_cast<int>(random() % 2);
    const int data = 1 + static_cast<int>(random() % 4);
    const int rows = 1 + static_cast<int>(random() % 30);
    engine::TermTable table;
    for (int col = 0; col < a + data; ++col) table.columns.push_back(a + data - 1 - col);
    for (int row = 0; row < rows; ++row) {
      engine::Cube cube;
      for (int variable : table.columns) {
        const unsigned cell = random() % 3;
        if (cell == 0) cube.NegMask |= 1u << variable;
        if (cell == 1) cube.PosMask |= 1u << variable;
      }
      table.rows.push_back(cube);
      table.addresses.push_back(random() % 2);
    }
    engine::TermTable expected = table;
    RemoveCoveredRowsFromTheStart(expected, a);
    engine::RemoveCoveredRows(table, a);
    ASSERT_EQ(Text(table), Text(expected)) << "round " << round;
  }
}

}  // namespace
}  // namespace velkarn
