#include "velkarn/engine/circuit_cost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velkarn/engine/logic_packages.h"
#include "velkarn/engine/realization.h"

namespace velkarn {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

engine::Design MuxDesign(int addressInputs, bool gates = false,
                         engine::GateFamily family = engine::NandOnly) {
  engine::Design d;
  d.Structure = engine::Multiplexer;
  d.MuxAddressInputs = addressInputs;
  d.UseGates = gates;
  d.Gates = family;
  return d;
}

engine::CircuitCost Realized(const std::string& text, const engine::Design& design) {
  const engine::Realization realized = engine::Realize(engine::ReadCoverToRealize(text), design);
  EXPECT_EQ(realized.outcome, engine::RealizationOutcome::Realized) << text;
  return engine::CostOf(realized.circuit, engine::CircuitKindOf(realized.design.Structure));
}

// Each circuit below is drawn and counted by hand from its realization.

TEST(CircuitCost, SingleMultiplexerWithComplementedLiteral) {
  // Selects with x1; inputs ~x0, x0: one inverter makes ~x0.
  const engine::CircuitCost c = Realized("x1x0+~x1~x0", MuxDesign(1));
  EXPECT_THAT(c.Multiplexers, ElementsAre(Pair(2, 1)));
  EXPECT_TRUE(c.Demultiplexers.empty());
  EXPECT_TRUE(c.Gates.empty());
  EXPECT_EQ(c.Inverters, 1);
  EXPECT_EQ(c.ElementInputs, 2 + 1 + 1);
  EXPECT_EQ(c.Depth, 2);     // inverter, multiplexer
  EXPECT_EQ(c.Packages, 2);  // quad 2-to-1, hex inverter
}

TEST(CircuitCost, MultiplexerWithNandGates) {
  // x3 selects; D0 = x2+x1 is a NAND of ~x2 and ~x1, D1 = x1x0 a NAND with an inverter
  // on its output. Inverters: that output, ~x2, ~x1.
  const engine::CircuitCost c =
      Realized("x3x1x0+~x3x2+~x3x1", MuxDesign(1, true, engine::NandOnly));
  EXPECT_THAT(c.Multiplexers, ElementsAre(Pair(2, 1)));
  EXPECT_THAT(c.Gates, ElementsAre(Pair("NAND2", 2)));
  EXPECT_EQ(c.Inverters, 3);
  EXPECT_EQ(c.ElementInputs, 2 + 2 + 3 + 3);
  EXPECT_EQ(c.Depth, 3);
  EXPECT_EQ(c.Packages, 3);  // quad NAND, quad 2-to-1, hex inverter
}

TEST(CircuitCost, NandInversionsBetweenLevelsCancel) {
  // D1 = x2x1+~x2x0: a NAND of two NANDs, the inverted inputs cancelling the AND
  // level's inverted outputs; only ~x2 needs an inverter.
  const engine::CircuitCost c =
      Realized("x3x2x1+x3~x2x0+~x3x1", MuxDesign(1, true, engine::NandOnly));
  EXPECT_THAT(c.Gates, ElementsAre(Pair("NAND2", 3)));
  EXPECT_EQ(c.Inverters, 1);
  EXPECT_EQ(c.ElementInputs, 6 + 3 + 1);
  EXPECT_EQ(c.Depth, 4);  // inverter, NAND, NAND, multiplexer
  EXPECT_EQ(c.Packages, 3);
}

TEST(CircuitCost, NorAndAndOrNotFamilies) {
  // NOR: D0 = x2+x1 a NOR with an inverter, D1 = x1x0 a NOR of ~x1 and ~x0.
  const engine::CircuitCost nor =
      Realized("x3x1x0+~x3x2+~x3x1", MuxDesign(1, true, engine::NorOnly));
  EXPECT_THAT(nor.Gates, ElementsAre(Pair("NOR2", 2)));
  EXPECT_EQ(nor.Inverters, 3);
  EXPECT_EQ(nor.Depth, 3);
  EXPECT_EQ(nor.Packages, 3);
  const engine::CircuitCost andOr =
      Realized("x3x1x0+~x3x2+~x3x1", MuxDesign(1, true, engine::AndOrNot));
  EXPECT_THAT(andOr.Gates, ElementsAre(Pair("AND2", 1), Pair("OR2", 1)));
  EXPECT_EQ(andOr.Inverters, 0);
  EXPECT_EQ(andOr.ElementInputs, 2 + 2 + 3);
  EXPECT_EQ(andOr.Depth, 2);
  EXPECT_EQ(andOr.Packages, 3);  // quad AND, quad OR, quad 2-to-1
}

TEST(CircuitCost, Demultiplexer) {
  engine::Design d;
  d.Structure = engine::Demultiplexer;
  d.DmuxAddressInputs = 3;
  // Minterms 3, 4, 6, 7: half the outputs, into a NAND of the active-low outputs.
  const engine::CircuitCost direct = Realized("x2~x0+x1x0", d);
  EXPECT_THAT(direct.Demultiplexers, ElementsAre(Pair(8, 1)));
  EXPECT_THAT(direct.Gates, ElementsAre(Pair("NAND4", 1)));
  EXPECT_EQ(direct.Inverters, 0);
  EXPECT_EQ(direct.ElementInputs, 3 + 4);
  EXPECT_EQ(direct.Depth, 2);
  EXPECT_EQ(direct.Packages, 2);  // 3-to-8, dual 4-input NAND
  // x2+x1 collects output 0 alone, inverted: the active-low output itself.
  d.DmuxAddressInputs = 2;
  const engine::CircuitCost lone = Realized("x2+x1", d);
  EXPECT_THAT(lone.Demultiplexers, ElementsAre(Pair(4, 1)));
  EXPECT_TRUE(lone.Gates.empty());
  EXPECT_EQ(lone.Inverters, 0);
  EXPECT_EQ(lone.Depth, 1);
  EXPECT_EQ(lone.Packages, 1);
  // x1 alone collects output 1, direct: its active-low output needs an inverter.
  d.DmuxAddressInputs = 1;
  const engine::CircuitCost literal = Realized("x1", d);
  EXPECT_THAT(literal.Demultiplexers, ElementsAre(Pair(2, 1)));
  EXPECT_EQ(literal.Inverters, 1);
  EXPECT_EQ(literal.Depth, 2);
  EXPECT_EQ(literal.Packages, 2);  // half a dual 2-to-4, hex inverter
}

TEST(CircuitCost, MultiplexerTree) {
  // Top selects x3 with inputs x0 and a sub-multiplexer selecting x1. The two 2-to-1
  // multiplexers select with different variables, so they cannot share a package.
  engine::Design d;
  d.Structure = engine::MultiplexerTree;
  d.TreeAddressInputs = 1;
  const engine::CircuitCost c = Realized("x3x1+~x3x0+x3~x1x0", d);
  EXPECT_THAT(c.Multiplexers, ElementsAre(Pair(2, 2)));
  EXPECT_EQ(c.Inverters, 0);
  EXPECT_EQ(c.ElementInputs, 3 + 3);
  EXPECT_EQ(c.Depth, 2);
  EXPECT_EQ(c.Packages, 2);
}

TEST(CircuitCost, MultiplexerAndDemultiplexer) {
  // x3 selects; input 0 carries x1, input 1 the group of outputs 0, 4, 5 of a 3-to-8
  // demultiplexer, NANDed and inverted.
  engine::Design d;
  d.Structure = engine::MultiplexerAndDemultiplexer;
  d.MdMuxAddressInputs = 1;
  d.MdDmuxAddressInputs = 3;
  const engine::CircuitCost c = Realized("x3x2+x3~x1x0+~x3x1", d);
  EXPECT_THAT(c.Multiplexers, ElementsAre(Pair(2, 1)));
  EXPECT_THAT(c.Demultiplexers, ElementsAre(Pair(8, 1)));
  EXPECT_THAT(c.Gates, ElementsAre(Pair("NAND3", 1)));
  EXPECT_EQ(c.Inverters, 1);
  EXPECT_EQ(c.ElementInputs, 3 + 3 + 3 + 1);
  EXPECT_EQ(c.Depth, 4);  // demultiplexer, NAND, inverter, multiplexer
  EXPECT_EQ(c.Packages, 4);
}

TEST(CircuitCost, BrokenRecordsAreFaults) {
  engine::Circuit circuit;
  EXPECT_THROW(engine::CostOf(circuit, engine::CircuitKind::ElementList), engine::CircuitFault);
  engine::Element mux;
  mux.SelectCount = 1;
  mux.InputCount = 2;
  mux.InputSource[0] = 5;  // not an earlier element
  circuit.AddElement(mux);
  EXPECT_THROW(engine::CostOf(circuit, engine::CircuitKind::ElementList), engine::CircuitFault);
  EXPECT_THROW(engine::CostOf(circuit, engine::CircuitKind::Demultiplexer), engine::CircuitFault);
}

struct PackingCase {
  const char* what;
  std::vector<engine::CircuitPart> parts;
  int packages;
};

TEST(LogicPackages, PackingRules) {
  using K = engine::PartKind;
  const std::vector<PackingCase> cases = {
      {"four NAND2 fill a quad", {4, {K::Nand, 2, 0}}, 1},
      {"a fifth needs another", {5, {K::Nand, 2, 0}}, 2},
      {"a NAND5 takes the 8-input NAND", {{K::Nand, 5, 0}}, 1},
      {"a NAND16 fits no package and counts alone", {{K::Nand, 16, 0}, {K::Nand, 2, 0}}, 2},
      {"4-to-1s with the same selects share", {2, {K::Multiplexer, 4, 0b11}}, 1},
      {"4-to-1s with other selects do not",
       {{K::Multiplexer, 4, 0b11}, {K::Multiplexer, 4, 0b101}},
       2},
      {"2-output demultiplexers take the dual 2-to-4", {2, {K::Demultiplexer, 2, 0b1}}, 1},
      {"seven inverters need two hex inverters", {7, {K::Inverter, 1, 0}}, 2},
      {"kinds never share", {{K::And, 2, 0}, {K::Or, 2, 0}, {K::Nor, 2, 0}}, 3},
  };
  for (const PackingCase& c : cases) {
    EXPECT_EQ(engine::PackageCount(c.parts), c.packages) << c.what;
  }
}

TEST(LogicPackages, TableIsConsistent) {
  for (const engine::LogicPackage& p : engine::LogicPackages()) {
    SCOPED_TRACE(p.Name);
    EXPECT_TRUE(p.Pins.size() == 14 || p.Pins.size() == 16 || p.Pins.size() == 24);
    EXPECT_EQ(p.Pins[p.Pins.size() / 2 - 1], "GND") << "ground ends the first row of pins";
    EXPECT_EQ(p.Pins.back(), "VCC");
    EXPECT_GE(p.Units, 1);
  }
}

}  // namespace
}  // namespace velkarn
