/*
 * Checks how a function is realized on a single demultiplexer and on a multiplexer feeding shared
 * demultiplexer groups. It checks the Used table of each output group, its Direct flag, the order
 * of the select variables and the labels and groups on the multiplexer inputs. It also checks
 * rejection of sizes that do not match the variable count, and the limit on output groups. Each
 * fixture owns a Workbench model that the realization calls fill in.
 */
#include "velkarn/engine/dmux_realization.h"

#include <gtest/gtest.h>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_table.h"

namespace velkarn {
namespace {

using ::testing::ElementsAre;
using testing::Ints;
using testing::Labels;
using testing::Labels4;

// Used as a string of 16 digits, output 0 first.
std::string UsedText(const std::array<std::uint8_t, 16>& used) {
  // Each 0 or 1 entry becomes one character, so a whole table compares as one 16-digit string.
  std::string text;
  for (std::uint8_t u : used) text += static_cast<char>('0' + u);
  return text;
}

class DmuxRealizationTest : public ::testing::Test {
 protected:
  testing::Workbench w;
};

// address is the demultiplexer select count, direct the expected Direct flag, and used the
// expected 16 Used digits.
struct DmuxCase {
  const char* text;
  int address;
  int direct;
  const char* used;
  std::vector<std::string> selects;
};

TEST_F(DmuxRealizationTest, OutputsOfTheOrGate) {
  // Used is indexed by the select values, first select highest. For x2~x0+x1x0 the ones are 011,
  // 100, 110 and 111, entries 3, 4, 6 and 7. When zeros are collected (Direct 0), entries past the
  // output count are filled with 1.
  const DmuxCase cases[] = {
      {"x2~x0+x1x0", 3, 1, "0001101100000000", {"x2", "x1", "x0", ""}},
      // Three of four minterms: collect the zero and invert.
      {"x2+x1", 2, 0, "1000111111111111", {"x2", "x1", "", ""}},
      {"x4", 1, 1, "0100000000000000", {"x4", "", "", ""}},
      {"~x4", 1, 1, "1000000000000000", {"x4", "", "", ""}},
      // The shared minterm 3 counts once: 3 of 4 minterms.
      {"x1+x0", 2, 0, "1000111111111111", {"x1", "x0", "", ""}},
      // 1 on 9 of 16 combinations: the 7 zeros are collected.
      {"x3+x2x1x0", 4, 0, "1111111000000000", {"x3", "x2", "x1", "x0"}},
      // 1 everywhere: all sixteen entries, direct.
      {"x5+~x5", 1, 1, "1111111111111111", {"x5", "", "", ""}},
      // The used variables keep their order x9 first, whatever their frequency.
      {"x9x2+x2x0+~x2x0", 3, 0, "1010100011111111", {"x9", "x2", "x0", ""}},
  };
  for (const DmuxCase& c : cases) {
    SCOPED_TRACE(c.text);
    engine::RealizeDemultiplexer(w.model, testing::Sum(c.text), c.address);
    EXPECT_EQ(w.model.Dmux.Direct, c.direct);
    EXPECT_EQ(w.model.Dmux.SelectCount, c.address);
    // The output count is 2 to the power of the address count: 3 selects give 8 outputs.
    EXPECT_EQ(w.model.Dmux.OutputCount, 1 << c.address);
    EXPECT_EQ(UsedText(w.model.Dmux.Used), c.used);
    EXPECT_EQ(Labels4(w.model.Dmux.SelectLabels), c.selects);
  }
}

TEST_F(DmuxRealizationTest, UnusedColumnsMoveRightKeepingTheUsedOrder) {
  engine::TermTable table = engine::LoadTermTable(testing::Sum("x7x1+~x4"));
  engine::OrderColumnsKeepingUsed(table);
  ASSERT_EQ(table.columns.size(), 10u);
  // The used variables x7, x4 and x1 take the first three of the ten columns, in that order; the
  // seven unused columns follow.
  EXPECT_EQ(std::vector<int>(table.columns.begin(), table.columns.begin() + 3),
            (std::vector<int>{7, 4, 1}));
}

TEST_F(DmuxRealizationTest, AnAddressCountOtherThanTheVariablesIsRejected) {
  // The address count must equal the number of variables the function uses: three here, so 2 and 0
  // are refused.
  EXPECT_THROW(engine::RealizeDemultiplexer(w.model, testing::Sum("x2x1x0"), 2),
               std::invalid_argument);
  EXPECT_THROW(engine::RealizeDemultiplexer(w.model, testing::Sum("x2x1x0"), 0),
               std::invalid_argument);
}

class MuxDmuxRealizationTest : public ::testing::Test {
 protected:
  testing::Workbench w;
  // Output groups are cleared first, so the GroupCount checks see only this realization's groups.
  void Realize(const std::string& text, int aM, int aD) {
    w.model.ClearOutputGroups();
    engine::RealizeMuxAndDmux(w.model, testing::Sum(text), aM, aD);
  }
};

TEST_F(MuxDmuxRealizationTest, WorkedExample) {
  Realize("x3x2+x3~x1x0+~x3x1", 1, 3);
  const engine::GroupMultiplexer& mux = w.model.MdMux;
  EXPECT_EQ(mux.SelectCount, 1);
  EXPECT_EQ(mux.InputCount, 2);
  EXPECT_EQ(Labels4(mux.SelectLabels), (std::vector<std::string>{"x3", "", "", ""}));
  EXPECT_THAT(Labels(mux.InputLabels, 3), ElementsAre("x1", "x2+~x1x0", ""));
  EXPECT_THAT(Ints(mux.InputGroup, 3), ElementsAre(0, 1, 0));
  const engine::SharedDemultiplexer& dmux = w.model.MdDmux;
  EXPECT_EQ(dmux.SelectCount, 3);
  EXPECT_EQ(dmux.OutputCount, 8);
  EXPECT_EQ(Labels4(dmux.SelectLabels), (std::vector<std::string>{"x1", "x2", "x0", ""}));
  ASSERT_EQ(w.model.GroupCount, 1);
  EXPECT_EQ(w.model.OutputGroups[1].Direct, 0);
  // Group 1 collects the zeros of x2+~x1x0 under the selects x1, x2, x0. These are 000, 100 and
  // 101, entries 0, 4 and 5. Direct is 0, and the entries from 8 on are filled with 1.
  EXPECT_EQ(UsedText(w.model.OutputGroups[1].Used), "1000110011111111");
  // Group numbers start at 1; group 0 keeps an all-zero table.
  EXPECT_EQ(UsedText(w.model.OutputGroups[0].Used), "0000000000000000");
}

TEST_F(MuxDmuxRealizationTest,
       ASingleDemultiplexerVariableTakesEvenLiteralsAndDropsTheConstantOne) {
  // x1 + ~x1x0 over the multiplexer variable x1: input 0 is x0, input 1 is "1".
  Realize("x1+~x1x0", 1, 1);
  const engine::GroupMultiplexer& mux = w.model.MdMux;
  EXPECT_THAT(Labels(mux.InputLabels, 2), ElementsAre("x0", "1"));
  // Group 2 (both outputs) is dropped: the input carries "1", the group stays listed.
  EXPECT_THAT(Ints(mux.InputGroup, 2), ElementsAre(1, 0));
  ASSERT_EQ(w.model.GroupCount, 2);
  // Input 0 is x0 alone, so group 1 is direct with only output 1 (x0=1) used.
  EXPECT_EQ(UsedText(w.model.OutputGroups[1].Used), "0100000000000000");
  EXPECT_EQ(w.model.OutputGroups[1].Direct, 1);
  EXPECT_EQ(UsedText(w.model.OutputGroups[2].Used), "1111111111111111");
}

TEST_F(MuxDmuxRealizationTest, WithTwoDemultiplexerVariablesLiteralsAndConstantsKeepTheirLabels) {
  // Over x2 (multiplexer) and x0 x1: input 0 has no row, input 1 is the literal x0
  // with one row (x2~x1x0 is covered), and no input needs a group.
  Realize("x2x0+x2~x1x0", 1, 2);
  // No product has x2=0, so input 0 is the constant 0, and x2x0 covers the second product.
  EXPECT_THAT(Labels(w.model.MdMux.InputLabels, 2), ElementsAre("0", "x0"));
  EXPECT_THAT(Ints(w.model.MdMux.InputGroup, 2), ElementsAre(0, 0));
  EXPECT_EQ(w.model.GroupCount, 0);

  // Inputs 1 and 3 need groups 1 and 2; input 2 carries "1" (one row without data).
  Realize("~x3x2x1x0+~x3x2~x1~x0+x3~x2+x3x2x1+x3x2~x1~x0", 2, 2);
  EXPECT_THAT(Labels(w.model.MdMux.InputLabels, 4),
              ElementsAre("0", "x1x0+~x1~x0", "1", "x1+~x1~x0"));
  EXPECT_THAT(Ints(w.model.MdMux.InputGroup, 4), ElementsAre(0, 1, 0, 2));
  EXPECT_EQ(w.model.GroupCount, 2);
}

TEST_F(MuxDmuxRealizationTest, FiveVariablesOnATwoInputMultiplexerCopyAllFourDataColumns) {
  Realize("x4x3x2x1x0+x4~x3~x2~x1~x0+~x4x3", 1, 4);
  EXPECT_EQ(w.model.MdDmux.SelectCount, 4);
  EXPECT_EQ(Labels4(w.model.MdDmux.SelectLabels),
            (std::vector<std::string>{"x3", "x2", "x1", "x0"}));
  ASSERT_EQ(w.model.GroupCount, 1);
  // The x4=1 input is x3x2x1x0+~x3~x2~x1~x0 over the selects x3, x2, x1, x0: entries 15 and 0.
  EXPECT_EQ(UsedText(w.model.OutputGroups[1].Used), "1000000000000001");
  // With x4=0 the function is x3, a literal, so that input needs no group.
  EXPECT_EQ(w.model.MdMux.InputLabels[0], "x3");
}

TEST_F(MuxDmuxRealizationTest, SizesThatDoNotShareTheVariablesAreRejected) {
  // The multiplexer and demultiplexer sizes must add up to the variable count. Even with a
  // matching sum, a multiplexer size of 0 or 5 is refused; sizes 4 and 4 over eight variables fit.
  EXPECT_FALSE(engine::MdSizesFit(1, 1, 3));
  EXPECT_FALSE(engine::MdSizesFit(0, 3, 3));
  EXPECT_FALSE(engine::MdSizesFit(5, 1, 6));
  EXPECT_TRUE(engine::MdSizesFit(4, 4, 8));
  EXPECT_THROW(Realize("x2x1x0", 1, 1), std::invalid_argument);
  EXPECT_THROW(Realize("x2x1x0", 0, 3), std::invalid_argument);
}

TEST(OutputGroupLimitTest, ASeventeenthGroupIsRefused) {
  engine::Circuit model;
  // RecordOutputGroup numbers groups from 1 up to the limit, one per call.
  for (int g = 1; g <= engine::kMaxOutputGroups; ++g)
    EXPECT_EQ(engine::RecordOutputGroup(model), g);
  try {
    engine::RecordOutputGroup(model);
    FAIL() << "no refusal";
  } catch (const engine::RealizationRefused& refused) {
    EXPECT_STREQ(
        refused.what(),
        "Realization impossible! \n\rThe circuit needs more than 16 groups of demultiplexer "
        "outputs.   ");
  }
  // The refused call leaves the group count at the limit.
  EXPECT_EQ(model.GroupCount, engine::kMaxOutputGroups);
}

}  // namespace
}  // namespace velkarn
