/*
 * Checks how every circuit structure is compared for one function. CompareStructures turns a cover
 * into ordered rows, and each row is either a realizable design with a cost or a refusal carrying
 * its message. The tests check the row order and the refusals, then check that every realizable
 * row gives a verified circuit when Realize builds it, and that constants give no rows at all. The
 * tests after them feed such rows to the table helpers CellText, CheapestRows and SortedRows.
 */
#include "velkarn/engine/structure_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/comparison_table.h"
#include "velkarn/engine/realization.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn {
namespace {

// Reads the text into a cover with testing::Sum and compares every structure for it.
engine::StructureComparison Compare(const std::string& text) {
  return engine::CompareStructures(testing::Sum(text));
}

// Gives a row as "structure/size", where the structure is the enum's integer value. A gated
// multiplexer adds "/g" and its gate kind, a pair adds "+" and its demultiplexer size, and a row
// that cannot be realized adds " refused". For example, a gated 4-to-1 multiplexer with gate kind
// 1 reads "0/4/g1".
std::string Describe(const engine::ComparisonRow& row) {
  std::string text = std::to_string(row.Choice.Structure) + "/" +
                     std::to_string(engine::StructureSize(row.Choice));
  if (row.Choice.Structure == engine::Multiplexer && row.Choice.UseGates)
    text += "/g" + std::to_string(row.Choice.Gates);
  if (row.Choice.Structure == engine::MultiplexerAndDemultiplexer)
    text += "+" + std::to_string(engine::PairedDmuxSize(row.Choice));
  return text + (row.Realizable ? "" : " refused");
}

std::vector<std::string> Describe(const engine::StructureComparison& comparison) {
  std::vector<std::string> rows;
  for (const engine::ComparisonRow& row : comparison.Rows) rows.push_back(Describe(row));
  return rows;
}

// The rows come in a fixed order: plain multiplexers of sizes 2, 4 and 8, the same three for each
// of three gate kinds, then demultiplexers, then trees, then pairs. That gives twenty rows here.
TEST(StructureComparison, EveryDistinctDesignOfAThreeVariableFunction) {
  // x2x1+x0: one 4-to-1 multiplexer suffices, a 2-to-1 does not; the demultiplexer
  // needs all three variables; the pairs split them 1+2 and 2+1.
  const engine::StructureComparison c = Compare("x2x1+x0");
  EXPECT_TRUE(c.Messages.empty());
  EXPECT_THAT(Describe(c), ::testing::ElementsAre("0/2 refused", "0/4", "0/8",          //
                                                  "0/2/g0", "0/4/g0", "0/8/g0",         //
                                                  "0/2/g1", "0/4/g1", "0/8/g1",         //
                                                  "0/2/g2", "0/4/g2", "0/8/g2",         //
                                                  "1/2 refused", "1/4 refused", "1/8",  //
                                                  "2/2", "2/4", "2/8", "3/2+4", "3/4+2"));
  // The first row, the 2-to-1 multiplexer, is refused for having too few address inputs.
  EXPECT_EQ(engine::RefusalLine(c.Rows[0].Refusal.Text),
            "Realization impossible! The number of supplied address inputs is not sufficient!");
  // Cost.Multiplexers is keyed by multiplexer size, so the 4-to-1 row counts one multiplexer of
  // size 4.
  EXPECT_EQ(c.Rows[1].Cost.Multiplexers.at(4), 1);
}

// Builds each realizable row's design from the cover that ReadCoverToRealize reads. The realized
// design must equal the compared one, and VerifyCircuit must report no mismatch against the sum of
// products, where an empty optional means the circuit agrees.
TEST(StructureComparison, EveryRealizableRowIsTheCircuitTheDialogChoiceDraws) {
  const std::string text = "x4x3~x1+~x4x2x0+x3~x2~x0+x4~x3x1x0";
  for (const engine::ComparisonRow& row : Compare(text).Rows) {
    if (!row.Realizable) continue;
    SCOPED_TRACE(Describe(row));
    const engine::Realization realized =
        engine::Realize(engine::ReadCoverToRealize(text), row.Choice);
    ASSERT_EQ(realized.outcome, engine::RealizationOutcome::Realized);
    EXPECT_EQ(realized.design, row.Choice) << "a compared size is never lowered";
    EXPECT_FALSE(engine::VerifyCircuit(realized.circuit,
                                       engine::CircuitKindOf(row.Choice.Structure),
                                       testing::Sum(text))
                     .has_value());
    EXPECT_GT(row.Cost.Packages, 0);
    EXPECT_GE(row.Cost.Depth, 1);
  }
}

// For one variable, the last row is the pair, and it is refused with a pair size of 0. For nine
// variables, every demultiplexer and pair row is refused.
TEST(StructureComparison, FunctionsThatSplitIntoNoPair) {
  const engine::StructureComparison one = Compare("~x7");
  ASSERT_FALSE(one.Rows.empty());
  const engine::ComparisonRow& pair = one.Rows.back();
  EXPECT_EQ(pair.Choice.Structure, engine::MultiplexerAndDemultiplexer);
  EXPECT_FALSE(pair.Realizable);
  EXPECT_EQ(engine::RefusalLine(pair.Refusal.Text),
            "Realization impossible in the multiplexer and demultiplexer structure.");
  EXPECT_EQ(engine::PairedDmuxSize(pair.Choice), 0);
  // Nine variables: no demultiplexer is large enough and no pair shares them.
  const engine::StructureComparison nine = Compare("x8x7x6x5x4x3x2x1x0+~x8");
  int dmuxRows = 0;
  for (const engine::ComparisonRow& row : nine.Rows) {
    if (row.Choice.Structure == engine::Demultiplexer ||
        row.Choice.Structure == engine::MultiplexerAndDemultiplexer) {
      EXPECT_FALSE(row.Realizable) << Describe(row);
    }
    dmuxRows += row.Choice.Structure == engine::Demultiplexer ? 1 : 0;
  }
  EXPECT_EQ(dmuxRows, 4);
}

// Cube is {plain mask, negated mask}, as the parser tests show, so {0b10, 0b10} is x1~x1. An empty
// cover is 0, and one empty cube is 1.
TEST(StructureComparison, AConstantHasNothingToCompare) {
  // 0, 1, and a product that names x1 both ways, which is never 1.
  const engine::Cover constants[] = {{}, {{engine::Cube{}}}, {{engine::Cube{0b10, 0b10}}}};
  for (const engine::Cover& constant : constants) {
    const engine::StructureComparison comparison = engine::CompareStructures(constant);
    EXPECT_TRUE(comparison.Rows.empty());
    ASSERT_EQ(comparison.Messages.size(), 1u);
    EXPECT_EQ(comparison.Messages[0].Text,
              "Realization impossible! \n\rThe function is constant: it needs no circuit.   ");
  }
}

}  // namespace
}  // namespace velkarn

namespace velkarn {
namespace {

// Makes a realizable row that sets only the structure, the package count and the depth. The rest
// of Choice stays default, so these rows can be ranked only by cost and structure.
engine::ComparisonRow CostRow(engine::StructureKind structure, int packages, int depth) {
  engine::ComparisonRow row;
  row.Choice.Structure = structure;
  row.Realizable = true;
  row.Cost.Packages = packages;
  row.Cost.Depth = depth;
  return row;
}

// Picks the size-2 multiplexer row with NAND-only gates and reads one cell for each of the
// kCompareColumnCount columns.
TEST(ComparisonTable, CellsOfARealizedAndARefusedRow) {
  const engine::StructureComparison c = Compare("x3x1x0+~x3x2+~x3x1");
  const auto nand = std::find_if(c.Rows.begin(), c.Rows.end(), [](const engine::ComparisonRow& r) {
    return r.Choice.UseGates && r.Choice.Gates == engine::NandOnly &&
           engine::StructureSize(r.Choice) == 2;
  });
  ASSERT_NE(nand, c.Rows.end());
  std::vector<std::string> cells;
  for (int k = 0; k < engine::kCompareColumnCount; ++k)
    cells.push_back(engine::CellText(*nand, static_cast<engine::CompareColumn>(k)));
  EXPECT_THAT(cells,
              ::testing::ElementsAre("Multiplexer and Gates (NANDs only)", "2", "1\u00d7MUX2", "-",
                                     "2\u00d7NAND2", "3", "10", "3", "3"));
  engine::ComparisonRow gates;
  gates.Realizable = true;
  // The gate cell lists its entries in plain string order, so "NAND16" sorts before "NAND8", and
  // each entry is written as count×name.
  gates.Cost.Gates = {{"NAND16", 2}, {"NAND8", 5}, {"OR3", 1}, {"AND2", 4}};
  EXPECT_EQ(engine::CellText(gates, engine::CompareColumn::Gates),
            "4\u00d7AND2 2\u00d7NAND16 5\u00d7NAND8 1\u00d7OR3");
  // A refused row shows no size or package count. A pair shows both sizes from their address
  // inputs: 1 and 3 give 2^1 and 2^3, which reads "2 + 8".
  engine::ComparisonRow refused;
  refused.Choice.Structure = engine::MultiplexerAndDemultiplexer;
  EXPECT_EQ(engine::CellText(refused, engine::CompareColumn::Size), "");
  EXPECT_EQ(engine::CellText(refused, engine::CompareColumn::Packages), "");
  refused.Choice.MdMuxAddressInputs = 1;
  refused.Choice.MdDmuxAddressInputs = 3;
  EXPECT_EQ(engine::CellText(refused, engine::CompareColumn::Size), "2 + 8");
}

// The rows are a tree (3 packages, depth 2), a refused demultiplexer, a multiplexer (2, 4) and a
// pair (2, 3). By packages, rows 2 and 3 tie as cheapest. By depth, row 0 is alone. A list holding
// only the refused row has no cheapest row. Sorting keeps tied rows in their given order and puts
// the refused row last in both directions. By structure, the order is multiplexer, tree, pair.
TEST(ComparisonTable, CheapestRowsTieAndSortingPutsRefusedRowsLast) {
  engine::ComparisonRow refused;
  refused.Choice.Structure = engine::Demultiplexer;
  const std::vector<engine::ComparisonRow> rows = {
      CostRow(engine::MultiplexerTree, 3, 2), refused, CostRow(engine::Multiplexer, 2, 4),
      CostRow(engine::MultiplexerAndDemultiplexer, 2, 3)};
  EXPECT_THAT(engine::CheapestRows(rows, engine::CompareColumn::Packages),
              ::testing::ElementsAre(2, 3));
  EXPECT_THAT(engine::CheapestRows(rows, engine::CompareColumn::Depth), ::testing::ElementsAre(0));
  EXPECT_TRUE(engine::CheapestRows({refused}, engine::CompareColumn::Depth).empty());
  EXPECT_THAT(engine::SortedRows(rows, engine::CompareColumn::Packages, true),
              ::testing::ElementsAre(2, 3, 0, 1));
  EXPECT_THAT(engine::SortedRows(rows, engine::CompareColumn::Packages, false),
              ::testing::ElementsAre(0, 2, 3, 1));
  EXPECT_THAT(engine::SortedRows(rows, engine::CompareColumn::Structure, true),
              ::testing::ElementsAre(2, 0, 3, 1));
}

}  // namespace
}  // namespace velkarn
