/*
 * Checks the realization of a function's products as AND/OR, NAND-only or NOR-only gate networks,
 * alone or feeding a multiplexer's data inputs. It checks each element's kind, level, labels,
 * inversions and source ids. It covers products past 16, which nest an OR on input 0, and large
 * networks, which must still verify against the function. The helpers build the expected padded
 * label lists and minterm sums used as inputs.
 */
#include "velkarn/engine/gate_realization.h"

#include <gtest/gtest.h>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "velkarn/engine/circuit_simulator.h"

namespace velkarn {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using testing::Ints;
using testing::Labels;

// Gates have 16 input slots, so unused slots are compared against the filler label.
std::vector<std::string> Fill(std::vector<std::string> head, const char* filler) {
  head.resize(16, filler);
  return head;
}

// The highest variable comes first: m=5, width 3 gives "x2~x1x0".
std::string Minterm(int m, int width) {
  std::string term;
  for (int k = width - 1; k >= 0; --k)
    term += ((m >> k) & 1) ? "x" + std::to_string(k) : "~x" + std::to_string(k);
  return term;
}

// The sum of the minterms of `width` variables whose number passes `keep`.
template <typename Keep>
std::string MintermSum(int width, Keep keep) {
  // Minterms are joined with '+' in rising order of their number.
  std::string sum;
  for (int m = 0; m < (1 << width); ++m) {
    if (!keep(m)) continue;
    if (!sum.empty()) sum += '+';
    sum += Minterm(m, width);
  }
  return sum;
}

class GateRealizationTest : public ::testing::Test {
 protected:
  testing::Workbench w;
};

TEST_F(GateRealizationTest, NandsOnlyWorkedExample) {
  // With select x3, input 0 gets x2+x1 and input 1 gets x1x0. Two NAND gates feed the multiplexer;
  // the return value is the multiplexer's id, 3.
  EXPECT_EQ(engine::RealizeMuxWithGates(w.model, testing::Sum("x3x1x0+~x3x2+~x3x1"), 1, 16,
                                        engine::NandOnly),
            3);
  ASSERT_EQ(w.model.ElementCount, 3);

  const engine::Element& orLevel = w.model.Elements[0];  // x2 + x1
  EXPECT_EQ(orLevel.Kind, engine::KindNand);
  EXPECT_EQ(orLevel.Level, 1);
  EXPECT_EQ(orLevel.SelectCount, 1);
  EXPECT_EQ(orLevel.InputCount, 2);
  // A NAND of ~x2 and ~x1 is x2+x1. The inverted "0" fillers read as 1, which leaves a NAND
  // unchanged.
  EXPECT_EQ(Labels(orLevel.InputLabels, 16), Fill({"~x2", "~x1"}, "0"));
  // The literals are complemented instead of inverted; the fillers keep the inversion.
  EXPECT_EQ(Ints(orLevel.InputInverted),
            (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_THAT(Ints(orLevel.InputSource), Each(0));
  EXPECT_EQ(orLevel.OutputInverted, 0);

  const engine::Element& andLevel = w.model.Elements[1];  // x1x0
  EXPECT_EQ(andLevel.Kind, engine::KindNand);
  EXPECT_EQ(andLevel.Level, 1);
  EXPECT_EQ(andLevel.InputCount, 2);
  EXPECT_EQ(Labels(andLevel.InputLabels, 16), Fill({"x1", "x0"}, "1"));
  EXPECT_THAT(Ints(andLevel.InputInverted), Each(0));
  // Inverting the NAND output turns it into the AND x1x0; its "1" fillers leave an AND unchanged.
  EXPECT_EQ(andLevel.OutputInverted, 1);

  const engine::Element& mux = w.model.Elements[2];
  EXPECT_EQ(mux.Kind, engine::KindMultiplexer);
  EXPECT_EQ(mux.Level, 0);
  EXPECT_EQ(mux.SelectLabels[0], "x3");
  EXPECT_THAT(Labels(mux.InputLabels, 2), ElementsAre("x2+x1", "x1x0"));
  // Multiplexer inputs 0 and 1 take element ids 1 and 2; an entry of 0 has no source.
  EXPECT_THAT(Ints(mux.InputSource, 3), ElementsAre(1, 2, 0));
}

TEST_F(GateRealizationTest, OneProductIsOneAndLevelGateInEachFamily) {
  struct Case {
    engine::GateFamily family;
    int kind;
    int outputInverted;
    std::vector<std::string> labels;
  } cases[] = {
      {engine::AndOrNot, engine::KindAnd, 0, Fill({"x3", "~x2", "x0"}, "1")},
      {engine::NandOnly, engine::KindNand, 1, Fill({"x3", "~x2", "x0"}, "1")},
      // A NOR of the complemented literals; the fillers become "0".
      {engine::NorOnly, engine::KindNor, 0, Fill({"~x3", "x2", "~x0"}, "0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    w.model.ClearElements();
    // The return value is the top element's id: one gate gives 1. The passed level 2 is stored on
    // the gate.
    EXPECT_EQ(engine::BuildGateNetwork(w.model, testing::Sum("x3~x2x0"), 2, 16, c.family), 1);
    const engine::Element& gate = w.model.Elements[0];
    EXPECT_EQ(gate.Kind, c.kind);
    EXPECT_EQ(gate.Level, 2);
    EXPECT_EQ(gate.InputCount, 3);
    EXPECT_EQ(gate.OutputInverted, c.outputInverted);
    EXPECT_EQ(Labels(gate.InputLabels, 16), c.labels);
    EXPECT_THAT(Ints(gate.InputInverted), Each(0));
  }
  // A constant needs no gate, so the returned id is 0.
  EXPECT_EQ(engine::BuildGateNetwork(w.model, testing::Sum("1"), 1, 16, engine::NandOnly), 0);
}

TEST_F(GateRealizationTest, SeventeenProductsWrapAroundToANestedOrOnInputZero) {
  // Seventeen minterms of five variables on 16-input gates: the 17th (minterm 16) joins minterm 0
  // under a nested OR on input 0. That gives 17 ANDs, the nested OR and the top OR: id 19.
  const std::string sum = MintermSum(5, [](int m) { return m < 17; });
  const int id = engine::BuildGateNetwork(w.model, testing::Sum(sum), 1, 16, engine::AndOrNot);
  ASSERT_EQ(id, 19);  // AND, AND, OR for input 0; fifteen ANDs; the top OR
  const engine::Element& top = w.model.Elements[18];
  EXPECT_EQ(top.Kind, engine::KindOr);
  EXPECT_EQ(top.InputCount, 16);
  EXPECT_EQ(top.InputLabels[0], "~x4~x3~x2~x1~x0+x4~x3~x2~x1~x0");
  EXPECT_EQ(top.InputLabels[1], "~x4~x3~x2~x1x0");
  // Source 3 is the nested OR at index 2, and source 18 is the last AND; the nested OR's ANDs sit
  // one level deeper, at 3.
  EXPECT_EQ(top.InputSource[0], 3);
  EXPECT_EQ(top.InputSource[15], 18);
  const engine::Element& nested = w.model.Elements[2];
  EXPECT_EQ(nested.Kind, engine::KindOr);
  EXPECT_EQ(nested.Level, 2);
  EXPECT_EQ(nested.InputCount, 2);
  EXPECT_THAT(Ints(nested.InputSource, 3), ElementsAre(1, 2, 0));
  EXPECT_EQ(w.model.Elements[0].Level, 3);
  EXPECT_EQ(w.model.Elements[0].Kind, engine::KindAnd);
  EXPECT_EQ(w.model.Elements[0].InputCount, 5);
}

TEST_F(GateRealizationTest, NorsOnlyOrLevelOfThreeProducts) {
  const int id =
      engine::BuildGateNetwork(w.model, testing::Sum("x3x2+~x3x1+x0"), 1, 16, engine::NorOnly);
  ASSERT_EQ(id, 3);
  const engine::Element& top = w.model.Elements[2];
  EXPECT_EQ(top.Kind, engine::KindNor);
  EXPECT_EQ(top.OutputInverted, 1);
  EXPECT_EQ(top.InputCount, 3);
  EXPECT_EQ(Labels(top.InputLabels, 16), Fill({"x3x2", "~x3x1", "x0"}, "0"));
  EXPECT_THAT(Ints(top.InputSource, 4), ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(Ints(top.InputInverted), Each(0));
  EXPECT_EQ(Labels(w.model.Elements[0].InputLabels, 16), Fill({"~x3", "~x2"}, "0"));
  EXPECT_EQ(Labels(w.model.Elements[1].InputLabels, 16), Fill({"x3", "~x1"}, "0"));
  EXPECT_EQ(w.model.Elements[1].Kind, engine::KindNor);
  EXPECT_EQ(w.model.Elements[1].OutputInverted, 0);
}

TEST_F(GateRealizationTest, NandsOnlyOrLevelMixingALiteralAndAProduct) {
  ASSERT_EQ(engine::BuildGateNetwork(w.model, testing::Sum("x1+x2x0"), 1, 16, engine::NandOnly), 2);
  const engine::Element& top = w.model.Elements[1];
  EXPECT_EQ(top.Kind, engine::KindNand);
  EXPECT_EQ(top.OutputInverted, 0);
  EXPECT_EQ(top.InputCount, 2);
  EXPECT_EQ(Labels(top.InputLabels, 2), (std::vector<std::string>{"~x1", "x2x0"}));
  // The literal x1 enters complemented as ~x1. The product comes from element 1, an AND, and is
  // inverted at this input; the filler at index 2 is inverted too.
  EXPECT_THAT(Ints(top.InputInverted, 3), ElementsAre(0, 1, 1));
  EXPECT_THAT(Ints(top.InputSource, 2), ElementsAre(0, 1));
  EXPECT_EQ(w.model.Elements[0].OutputInverted, 1);
}

TEST_F(GateRealizationTest, AMultiplexerThatSufficesHasNoGates) {
  // Two selects over three variables leave only literals on the data inputs, so no gate is built.
  engine::RealizeMuxWithGates(w.model, testing::Sum("x2x1+x0"), 2, 16, engine::AndOrNot);
  ASSERT_EQ(w.model.ElementCount, 1);
  EXPECT_THAT(Ints(w.model.Elements[0].InputSource), Each(0));
}

TEST_F(GateRealizationTest, MoreThanAHundredProductsGrowTheNetworkAndStayCorrect) {
  // Parity of ten variables: each data input of a two-input multiplexer needs the
  // 256 products of a nine-variable parity.
  const std::string parity = MintermSum(10, [](int m) { return __builtin_popcount(m) % 2 == 1; });
  for (engine::GateFamily family : {engine::NandOnly, engine::NorOnly, engine::AndOrNot}) {
    SCOPED_TRACE(family);
    w.model.ClearElements();
    engine::RealizeMuxWithGates(w.model, testing::Sum(parity), 1, 16, family);
    // 512 odd minterms split 256 per data input; each input needs 16 nested gates of 16 products
    // plus one top gate (1+16*17), twice, plus the multiplexer.
    EXPECT_EQ(w.model.ElementCount, 1 + 2 * (1 + 16 * (1 + 16)));
    EXPECT_EQ(
        engine::VerifyCircuit(w.model, engine::CircuitKind::ElementList, testing::Sum(parity)),
        std::nullopt);
  }
}

}  // namespace
}  // namespace velkarn
