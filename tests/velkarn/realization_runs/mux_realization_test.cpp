#include "velkarn/engine/mux_realization.h"

#include <gtest/gtest.h>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/term_text.h"

namespace velkarn {
namespace {

using ::testing::ElementsAre;
using testing::Ints;
using testing::Labels;
using testing::Labels4;

class MuxRealizationTest : public ::testing::Test {
 protected:
  testing::Workbench w;
};

TEST_F(MuxRealizationTest, TreeOfTheWorkedExampleRecordsTheSubMultiplexerFirst) {
  EXPECT_FALSE(engine::SingleMuxSuffices(testing::Sum("x3x1+~x3x0+x3~x1x0"), 1));
  EXPECT_EQ(w.model.ElementCount, 0);

  EXPECT_EQ(engine::RealizeMuxTree(w.model, testing::Sum("x3x1+~x3x0+x3~x1x0"), 1, 0), 2);
  ASSERT_EQ(w.model.ElementCount, 2);
  const engine::Element& sub = w.model.Elements[0];
  EXPECT_EQ(sub.Id, 1);
  EXPECT_EQ(sub.Level, 1);
  EXPECT_EQ(sub.Kind, engine::KindMultiplexer);
  EXPECT_EQ(sub.SelectCount, 1);
  EXPECT_EQ(sub.InputCount, 2);
  // Select labels are the headers of columns 0 to 3 of the table the element was built on.
  EXPECT_THAT(Labels4(sub.SelectLabels), ElementsAre("x1", "x0", "Adr.v.", ""));
  EXPECT_THAT(Labels(sub.InputLabels, 3), ElementsAre("x0", "1", ""));
  EXPECT_THAT(Ints(sub.InputSource), ::testing::Each(0));

  const engine::Element& top = w.model.Elements[1];
  EXPECT_EQ(top.Id, 2);
  EXPECT_EQ(top.Level, 0);
  EXPECT_EQ(top.SelectCount, 1);
  EXPECT_EQ(top.InputCount, 2);
  EXPECT_THAT(Labels4(top.SelectLabels), ElementsAre("x3", "x1", "x0", "Adr.v."));
  EXPECT_THAT(Labels(top.InputLabels, 3), ElementsAre("x0", "x1+~x1x0", ""));
  EXPECT_THAT(Ints(top.InputSource, 3), ElementsAre(0, 1, 0));
  EXPECT_THAT(Ints(top.InputInverted), ::testing::Each(0));
  EXPECT_EQ(top.OutputInverted, 0);
}

struct SingleCase {
  const char* text;
  int address;
  bool suffices;
  std::vector<std::string> inputs;  // the data-input functions when it suffices
  const char* firstSelect;
};

TEST_F(MuxRealizationTest, SingleMultiplexerDataInputs) {
  const SingleCase cases[] = {
      {"x5", 1, true, {"0", "1"}, "x5"},
      {"~x5", 1, true, {"1", "0"}, "x5"},
      // x0 is split over the four addresses; its copy at 3 is covered by x2x1.
      {"x2x1+x0", 2, true, {"x0", "x0", "x0", "1"}, "x2"},
      // x0 and ~x0 as whole terms: the constant 1; address 0 has no row.
      {"x1x0+x1~x0", 1, true, {"0", "1"}, "x1"},
      // Equal terms leave one row.
      {"x1x0+x1x0", 1, true, {"0", "x0"}, "x1"},
      {"x3x1+~x3x0+x3~x1x0", 1, false, {}, "x3"},
      // With at most A + 1 variables one multiplexer always suffices.
      {"x4x2~x0+~x4~x2x0+x2x0", 2, true, {}, "x2"},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::SingleMuxSuffices(testing::Sum(c.text), c.address), c.suffices);
    if (!c.suffices) continue;
    w.model.ClearElements();
    engine::RealizeMuxTree(w.model, testing::Sum(c.text), c.address, 0);
    ASSERT_EQ(w.model.ElementCount, 1);
    const engine::Element& e = w.model.Elements[0];
    EXPECT_EQ(e.SelectLabels[0], c.firstSelect);
    EXPECT_EQ(e.Level, 0);
    EXPECT_THAT(Ints(e.InputSource), ::testing::Each(0));
    if (!c.inputs.empty()) {
      EXPECT_EQ(Labels(e.InputLabels, e.InputCount), c.inputs);
    }
  }
}

// "0", "1", "x3" or "~x3": what a data input carries without a sub-multiplexer.
bool IsConstantOrSingleLiteral(const std::string& label) {
  if (label == "0" || label == "1") return true;
  const std::size_t x = label.rfind("~", 0) == 0 ? 1 : 0;
  return label.size() == x + 2 && label[x] == 'x' && label[x + 1] >= '0' && label[x + 1] <= '9';
}

// Every parent's sub-multiplexers: post-order, one level down, with at least one address
// input, at most the parent's, and fewer than their function's variables.
void ExpectTreeShape(const engine::Circuit& model) {
  ASSERT_GT(model.ElementCount, 0);
  EXPECT_EQ(model.Elements[model.ElementCount - 1].Level, 0);
  for (int n = 0; n < model.ElementCount; ++n) {
    const engine::Element& parent = model.Elements[n];
    EXPECT_EQ(parent.Id, n + 1);
    int previous = 0;
    for (int i = 0; i < parent.InputCount; ++i) {
      const int source = parent.InputSource[i];
      EXPECT_EQ(source == 0, IsConstantOrSingleLiteral(parent.InputLabels[i]))
          << parent.InputLabels[i];
      if (source == 0) continue;
      ASSERT_GT(source, previous);
      ASSERT_LT(source, parent.Id);
      previous = source;
      const engine::Element& child = model.Elements[source - 1];
      EXPECT_EQ(child.Level, parent.Level + 1);
      EXPECT_GE(child.SelectCount, 1);
      EXPECT_LE(child.SelectCount, parent.SelectCount);
      EXPECT_LT(child.SelectCount, engine::CountVariables(parent.InputLabels[i]))
          << parent.InputLabels[i];
    }
  }
}

TEST_F(MuxRealizationTest, SubMultiplexerSizesFollowTheirFunctions) {
  // Under A = 2 (x9 x8; the data columns by frequency x1 x0 x7 x4 x3 x2) input 3 needs
  // a function of 5 variables, m = 2; input 2 one of 2 variables, m = 1.
  const char* text = "x9x8x4x3+x9x8x2x1x0+x9~x8x1+x9~x8~x1x0+~x9x7";
  engine::RealizeMuxTree(w.model, testing::Sum(text), 2, 0);
  ExpectTreeShape(w.model);
  const engine::Element& top = w.model.Elements[w.model.ElementCount - 1];
  EXPECT_THAT(Labels(top.InputLabels, 4), ElementsAre("x7", "x7", "x1+~x1x0", "x4x3+x1x0x2"));
  EXPECT_EQ(w.model.Elements[top.InputSource[3] - 1].SelectCount, 2);
  EXPECT_EQ(w.model.Elements[top.InputSource[2] - 1].SelectCount, 1);

  // Under A = 4 an input function of 6 variables gets 4 address inputs.
  w.model.ClearElements();
  engine::RealizeMuxTree(w.model, testing::Sum("x9x8x7x6x5x4x3x2x1x0+x9x8x7x6~x5~x4~x3~x2~x1~x0"),
                         4, 0);
  ExpectTreeShape(w.model);
  const engine::Element& top4 = w.model.Elements[w.model.ElementCount - 1];
  EXPECT_EQ(w.model.Elements[top4.InputSource[15] - 1].SelectCount, 4);
}

TEST_F(MuxRealizationTest, LargestTreeHasFiveHundredElevenElementsInPostOrder) {
  // Parity of ten variables: every level halves nothing, so A = 1 gives the full tree.
  std::string parity;
  for (int m = 0; m < 1024; ++m) {
    if (__builtin_popcount(m) % 2 == 0) continue;
    if (!parity.empty()) parity += '+';
    for (int k = 9; k >= 0; --k)
      parity += ((m >> k) & 1) ? "x" + std::to_string(k) : "~x" + std::to_string(k);
  }
  engine::RealizeMuxTree(w.model, testing::Sum(parity), 1, 0);
  EXPECT_EQ(w.model.ElementCount, 511);
  ExpectTreeShape(w.model);
  int deepest = 0;
  for (int n = 0; n < w.model.ElementCount; ++n)
    deepest = std::max(deepest, w.model.Elements[n].Level);
  EXPECT_EQ(deepest, 8);
}

TEST_F(MuxRealizationTest, AFullElementListRefusesInsteadOfWritingPastIt) {
  for (int n = 0; n < engine::kMaxElements - 1; ++n) w.model.AddElement(engine::Element{});
  bool reported = false;
  w.model.ReportLimit = [&](const std::string&) { reported = true; };
  try {
    engine::RealizeMuxTree(w.model, testing::Sum("x3x1+~x3x0+x3~x1x0"), 1,
                           0);  // needs two elements
    FAIL() << "no refusal";
  } catch (const engine::RealizationRefused& refused) {
    EXPECT_STREQ(refused.what(),
                 "Realization impossible! \n\rThe circuit needs more than 1024 elements.   ");
  }
  EXPECT_EQ(w.model.ElementCount, engine::kMaxElements);
  EXPECT_FALSE(reported);
}

TEST_F(MuxRealizationTest, SizesOutsideOneToFourAreRejected) {
  EXPECT_THROW(engine::RealizeMuxTree(w.model, testing::Sum("x1x0"), 0, 0), std::invalid_argument);
  EXPECT_THROW(engine::RealizeMuxTree(w.model, testing::Sum("x5x4x3x2x1x0"), 5, 0),
               std::invalid_argument);
  EXPECT_EQ(w.model.ElementCount, 0);
}

}  // namespace
}  // namespace velkarn
