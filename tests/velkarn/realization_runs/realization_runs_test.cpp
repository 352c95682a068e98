/*
 * Realizations are run through the main window and design dialog of the windows fixture. Each
 * structure must finish with its name, a refreshed view and a circuit that simulates to the
 * function. Each refusal must give exactly one message with the expected caption and icon, and the
 * view must fall back to the function alone. Sizes above the variable count must be lowered in the
 * chosen design. The second namespace checks that a realization's recorded drawing is the same
 * whether or not another realization ran before it in the same windows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/realization.h"

namespace velkarn {
namespace {

using platform::Icon;
using platform::ModalResult;
using testing::MakeDesign;
using testing::MdDesign;

// The demultiplexer and the single multiplexer refuse with this same text when they have too few
// address inputs.
const char* const kTooFew =
    "Realization impossible! \n\rThe number of supplied address inputs is not sufficient!   ";

class RealizationRunsTest : public ::testing::Test, public testing::RealizationWindows {
 protected:
  // The ASSERT on the message count returns only from this helper, so the calling test goes on
  // after a failure.
  void ExpectOnlyMessage(const std::string& text, const std::string& caption, Icon icon) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text);
    EXPECT_EQ(ui.messages[0].caption, caption);
    EXPECT_EQ(ui.messages[0].icon, icon);
  }
};

TEST_F(RealizationRunsTest, EveryStructureFinishesWithItsNameAndAVerifiedCircuit) {
  struct Case {
    engine::Design design;
    const char* text;
    const char* name;
  } cases[] = {
      {MakeDesign(engine::Multiplexer, 2), "x2x1+x0", "Multiplexer"},
      {MakeDesign(engine::Multiplexer, 1, true, engine::NandOnly), "x3x1x0+~x3x2+~x3x1",
       "Multiplexer and Gates"},
      {MakeDesign(engine::Multiplexer, 2, true, engine::NorOnly), "x3x1x0+~x3x2+~x3x1",
       "Multiplexer and Gates"},
      {MakeDesign(engine::Demultiplexer, 3), "x2~x0+x1x0", "Demultiplexer"},
      {MakeDesign(engine::MultiplexerTree, 1), "x3x1+~x3x0+x3~x1x0", "Multiplexer Tree"},
      {MdDesign(1, 3), "x3x2+x3~x1x0+~x3x1", "Multiplexer and Demultiplexer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting "old" first proves that the realization replaced both texts and emptied the
    // additional text.
    mainWindow.StructureName = "old";
    mainWindow.AdditionalText = "old";
    Realize(c.text, c.design);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(Realized());
    EXPECT_EQ(mainWindow.StructureName, c.name);
    EXPECT_EQ(mainWindow.AdditionalText, "");
    // The view was refreshed: its labels carry the new name and the function.
    EXPECT_EQ(view.StructureLabel.Caption, c.name);
    // Every case text has at least two terms, so a '+' shows that the function label was
    // refreshed.
    EXPECT_EQ(view.FunctionLabel.Caption.find('+') != std::string::npos, true);
    EXPECT_GT(diagram.DiagramWidth, 0);
    EXPECT_EQ(engine::VerifyCircuit(diagram.Circuit, engine::CircuitKindOf(c.design.Structure),
                                    testing::Sum(c.text)),
              std::nullopt);
  }
}

TEST_F(RealizationRunsTest, EmptyFunctionTextShowsNoTermsEvenAfterTheDialogIsConfirmed) {
  // The handler accepts the design and answers Ok, so the message can come only from the empty
  // text, not from a cancelled dialog.
  ui.modalHandlers[platform::ModalWindow::DesignDialog] = [this] {
    designDialog.AcceptDesign();
    return ModalResult::Ok;
  };
  mainWindow.SetMainState(MainState::FunctionReady);
  function.FunctionText.clear();
  mainWindow.ChooseDesignAndRealize();
  ExpectOnlyMessage("No terms entered!   ", "Information", Icon::Warning);
  EXPECT_FALSE(view.DiagramShown);
  EXPECT_EQ(mainWindow.StructureName, "");
  EXPECT_EQ(diagram.Circuit.ElementCount, 0);
}

TEST_F(RealizationRunsTest, CancelledDialogRealizesNothing) {
  // A cancelled dialog must end with no message and no structure name.
  ui.modalHandlers[platform::ModalWindow::DesignDialog] = [] { return ModalResult::Cancel; };
  function.FunctionText = "x1x0";
  mainWindow.ChooseDesignAndRealize();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(mainWindow.StructureName, "");
}

TEST_F(RealizationRunsTest, SizesAboveTheVariableCountAreLoweredInTheDesign) {
  // "x1~x0+~x1x0" has 2 variables, so the requested 4 address inputs are lowered to 2, and the
  // element uses 2 select lines.
  Realize("x1~x0+~x1x0", MakeDesign(engine::Multiplexer, 4));
  EXPECT_EQ(designDialog.ChosenDesign.MuxAddressInputs, 2);
  EXPECT_EQ(designDialog.MuxSizeItem(), 1);  // the dialog shows "4"
  EXPECT_EQ(diagram.Circuit.Elements[0].SelectCount, 2);

  // "x4x2+x0" has 3 variables, and a tree with 3 address inputs covers them with one element.
  Realize("x4x2+x0", MakeDesign(engine::MultiplexerTree, 4));
  EXPECT_EQ(designDialog.ChosenDesign.TreeAddressInputs, 3);
  EXPECT_EQ(diagram.Circuit.ElementCount, 1);

  Realize("x4x2+x0", MakeDesign(engine::Multiplexer, 4, true, engine::AndOrNot));
  EXPECT_EQ(designDialog.ChosenDesign.MuxAddressInputs, 3);

  Realize("x4x2+x0", MakeDesign(engine::Demultiplexer, 4));
  EXPECT_EQ(designDialog.ChosenDesign.DmuxAddressInputs, 3);
  EXPECT_EQ(diagram.Circuit.Dmux.SelectCount, 3);
  EXPECT_TRUE(ui.messages.empty());
}

// The main window shows the function as soon as there is one; the structure and the
// diagram join it when a realization draws them, and leave when it is refused.
TEST_F(RealizationRunsTest, TheViewShowsTheFunctionAloneUntilARealizationDrawsIt) {
  // In this state the panel is shown without a diagram, zoom is hidden, the structure captions are
  // empty and the picture ends at the diagram's top.
  auto expectFunctionAlone = [this](const std::string& shown) {
    EXPECT_TRUE(mainWindow.Control(MainControl::DiagramPanel).Visible);
    EXPECT_FALSE(view.DiagramShown);
    EXPECT_FALSE(mainWindow.Control(MainControl::ZoomLevel).Visible);
    EXPECT_EQ(view.FunctionCaption.Caption, "Function after minimization:");
    EXPECT_EQ(view.FunctionLabel.Caption, shown);
    EXPECT_EQ(view.StructureCaption.Caption, "");
    EXPECT_EQ(view.StructureLabel.Caption, "");
    EXPECT_EQ(view.PictureHeight, view.DiagramTop);
  };
  function.FunctionText = "x2~x0+x1x0";
  mainWindow.SetMainState(MainState::FunctionReady);
  // The label spaces the terms as " + ", unlike the stored text.
  expectFunctionAlone("x2~x0 + x1x0");

  Realize("x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 3));
  EXPECT_TRUE(Realized());
  EXPECT_TRUE(mainWindow.Control(MainControl::ZoomLevel).Visible);
  EXPECT_EQ(view.StructureCaption.Caption, "Realized in the structure:");
  EXPECT_EQ(view.StructureLabel.Caption, "Demultiplexer");
  EXPECT_GT(view.PictureHeight, view.DiagramTop);

  // Two address inputs are too few for 3 variables, so the refusal must take the structure and
  // diagram off the view again.
  Realize("x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 2));
  ASSERT_TRUE(Refused());
  expectFunctionAlone("x2~x0 + x1x0");

  function.FunctionText = "1";
  // A constant function is shown alone as well.
  mainWindow.SetMainState(MainState::ConstantFunction);
  expectFunctionAlone("1");

  // With no function, the whole diagram panel is hidden.
  mainWindow.SetMainState(MainState::NoFunction);
  EXPECT_FALSE(mainWindow.Control(MainControl::DiagramPanel).Visible);
}

TEST_F(RealizationRunsTest, TooFewAddressInputsAreRefusedWithStateNine) {
  // "x2~x0+x1x0" has 3 variables, so a demultiplexer with 2 address inputs gets the too-few
  // message, and 3 address inputs are accepted.
  Realize("x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 2));
  ExpectOnlyMessage(kTooFew, "Warning!", Icon::Warning);
  EXPECT_TRUE(Refused());
  EXPECT_EQ(mainWindow.StructureName, "");

  ui.messages.clear();
  Realize("x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 3));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(Realized());

  // The single multiplexer's dry run leaves the element list empty.
  Realize("x3x1+~x3x0+x3~x1x0", MakeDesign(engine::Multiplexer, 1));
  // This 4-variable function cannot be realized by one multiplexer with one address input, and the
  // refusal reuses the too-few text.
  ExpectOnlyMessage(kTooFew, "Warning!", Icon::Warning);
  EXPECT_TRUE(Refused());
  EXPECT_EQ(diagram.Circuit.ElementCount, 0);
}

TEST_F(RealizationRunsTest, MultiplexerAndDemultiplexerSizesMustShareTheVariables) {
  // The function has 4 variables, so the pair's sizes must add up to 4.
  const char* text = "x3x2+x3~x1x0+~x3x1";
  const std::string message =
      "Realization impossible! \n\rThe multiplexer and the demultiplexer must together have 4 "
      "address inputs, one for each variable of the function.   ";
  // Only one size chosen (the dialog lets OK through), a pair that does not add up
  // (a project file), a size past 16.
  for (const engine::Design& design :
       {MdDesign(1, 0), MdDesign(0, 3), MdDesign(2, 1), MdDesign(2, 3)}) {
    // The four designs add up to 1, 3, 3 and 5, none of them 4. Each run starts again from
    // FunctionReady.
    ui.messages.clear();
    mainWindow.SetMainState(MainState::FunctionReady);
    Realize(text, design);
    ExpectOnlyMessage(message, "Warning!", Icon::Warning);
    EXPECT_TRUE(Refused());
  }
  ui.messages.clear();
  // Here 5 + 0 equals the 5 variables of the text, and the design is still refused with one
  // message.
  Realize("x9x8x7x6x5", MdDesign(5, 0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(Refused());

  // Given a constant, the realization records nothing.
  const engine::Realization constant =
      engine::Realize(engine::Cover{{engine::Cube{}}}, MdDesign(1, 1));
  EXPECT_EQ(constant.outcome, engine::RealizationOutcome::ConstantFunction);
  EXPECT_EQ(constant.structureName, "");
  EXPECT_EQ(constant.circuit.GroupCount, 0);
  EXPECT_EQ(constant.circuit.ElementCount, 0);
  EXPECT_EQ(constant.design, MdDesign(1, 1));
}

TEST_F(RealizationRunsTest, CorruptFunctionTextsAreRefusedBeforeTheTermTable) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"x12", "unexpected \"2\" at position 3"},
      {"x1x", "\"x\" without a variable number at position 3"},
      {"abc", "unexpected \"a\" at position 1"},
      {"x1++x2", "an empty term at position 4"},
      {"x1+", "an empty term at position 3"},
      {"~", "an unfinished literal at position 1"},
      {"x1 + x2", "unexpected \" \" at position 3"},
      {"x1+1", "unexpected \"1\" at position 4"},
      {"x2~x2x1", "the term \"x2~x2x1\" names a variable both ways"},
  };
  // Every structure must refuse all nine texts with the same message, carrying the parser's fault
  // and position.
  for (engine::StructureKind structure :
       {engine::Multiplexer, engine::Demultiplexer, engine::MultiplexerTree,
        engine::MultiplexerAndDemultiplexer}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      ui.messages.clear();
      mainWindow.SetMainState(MainState::FunctionReady);
      // Sizes do not matter here, since each text is refused before any table is built.
      Realize(c.text, structure == engine::MultiplexerAndDemultiplexer ? MdDesign(1, 1)
                                                                       : MakeDesign(structure, 2));
      ExpectOnlyMessage("Realization impossible! \n\rThe function text is not a sum of products: " +
                            std::string(c.fault) + ".   ",
                        "Error!", Icon::Error);
      EXPECT_TRUE(Refused());
    }
  }
}

TEST_F(RealizationRunsTest, ConstantTextsAreNotRealized) {
  // Both constant texts are refused with an Information icon, and the realization command is
  // disabled afterwards.
  for (const char* text : {"0", "1"}) {
    ui.messages.clear();
    mainWindow.SetMainState(MainState::FunctionReady);
    Realize(text, MakeDesign(engine::MultiplexerTree, 1));
    ExpectOnlyMessage(
        "Realization impossible! \n\rThe function is constant: it needs no circuit.   ",
        "Information", Icon::Information);
    EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled);  // state 10
    EXPECT_EQ(diagram.Circuit.ElementCount, 0);
  }
}

TEST_F(RealizationRunsTest, ACircuitPastTheElementListIsRefusedAndLeavesTheListEmpty) {
  // All minterms of ten variables but 0, unminimized, on a two-input multiplexer with
  // AND-OR gates: each data input needs a network of over 500 products, together more
  // than 1024 gates.
  std::string text;
  // Starting at m = 1 leaves out minterm 0, which gives 1023 terms that each name all ten
  // variables, with x9 first.
  for (int m = 1; m < 1024; ++m) {
    if (!text.empty()) text += '+';
    for (int k = 9; k >= 0; --k)
      text += ((m >> k) & 1) ? "x" + std::to_string(k) : "~x" + std::to_string(k);
  }
  Realize(text, MakeDesign(engine::Multiplexer, 1, true, engine::AndOrNot));
  ExpectOnlyMessage("Realization impossible! \n\rThe circuit needs more than 1024 elements.   ",
                    "Warning!", Icon::Warning);
  EXPECT_TRUE(Refused());
  EXPECT_EQ(diagram.Circuit.ElementCount, 0);
}

}  // namespace
}  // namespace velkarn

namespace velkarn {
namespace {

// What the design dialog changes when the user picks a structure on its page; every
// other field keeps what the previous realization left there.
struct StructureChoice {
  // Names the choice in the traces of the order test.
  const char* name;
  // Sets only the fields that picking this structure changes; the rest of the design is left as it
  // is.
  std::function<void(engine::Design&)> choose;
};

// The list is built once, on the first call, and the same vector is returned afterwards.
const std::vector<StructureChoice>& StructureChoices() {
  static const std::vector<StructureChoice> choices = {
      {"mux 8",
       [](engine::Design& d) {
         // The comma operator chains the assignments into one statement.
         d.Structure = engine::Multiplexer, d.MuxAddressInputs = 3, d.UseGates = false;
       }},
      {"mux 4 nand",
       [](engine::Design& d) {
         d.Structure = engine::Multiplexer, d.MuxAddressInputs = 2, d.UseGates = true,
         d.Gates = engine::NandOnly;
       }},
      {"mux 2 and-or-not",
       [](engine::Design& d) {
         d.Structure = engine::Multiplexer, d.MuxAddressInputs = 1, d.UseGates = true,
         d.Gates = engine::AndOrNot;
       }},
      {"tree 4",
       [](engine::Design& d) { d.Structure = engine::MultiplexerTree, d.TreeAddressInputs = 2; }},
      {"dmux 16",
       [](engine::Design& d) { d.Structure = engine::Demultiplexer, d.DmuxAddressInputs = 4; }},
      {"mux 4 + dmux 4",
       [](engine::Design& d) {
         d.Structure = engine::MultiplexerAndDemultiplexer, d.MdMuxAddressInputs = 2,
         d.MdDmuxAddressInputs = 2;
       }},
  };
  return choices;
}

// The recorded drawing as text: every op with its arguments and text.
std::string Drawing(const testing::RealizationWindows& w) {
  // Serializes the display list: first its size, then one line per op with the op kind's number
  // and its arguments, plus the text for Text ops. Equal strings mean equal drawings, and a
  // failure shows a readable diff.
  const diagram::DisplayList& list = w.diagram.DiagramRecording;
  std::string text = std::to_string(list.Width()) + "x" + std::to_string(list.Height()) + "\n";
  for (const auto& op : list.Ops()) {
    text += std::to_string(static_cast<int>(op.kind));
    for (int a : op.a) text += " " + std::to_string(a);
    if (op.kind == diagram::DisplayList::OpKind::Text) text += " " + list.TextOf(op);
    text += "\n";
  }
  return text;
}

// Each call builds fresh windows. When before is given, its choice is realized first, and then
// structure's choice is applied on top of the design it left, so fields that structure does not
// set keep before's values.
std::string RealizeAfter(const StructureChoice* before, const StructureChoice& structure) {
  const std::string function = "x3x1+~x3x0+x2~x1";
  testing::RealizationWindows w;
  if (before != nullptr) {
    before->choose(w.designDialog.ChosenDesign);
    w.function.FunctionText = function;
    // RunRealization is called directly, so no dialog is involved.
    w.mainWindow.RunRealization();
  }
  structure.choose(w.designDialog.ChosenDesign);
  w.function.FunctionText = function;
  w.mainWindow.RunRealization();
  EXPECT_TRUE(w.Realized()) << structure.name;
  return Drawing(w);
}

// A realization's picture depends on nothing that an earlier one left behind.
TEST(RealizationOrderTest, EveryStructureIsDrawnAsAfterAFreshStart) {
  // Six structures, each realized fresh and after each of the six choices including itself, make
  // 42 comparisons' worth of realizations.
  for (const StructureChoice& structure : StructureChoices()) {
    const std::string fresh = RealizeAfter(nullptr, structure);
    for (const StructureChoice& before : StructureChoices()) {
      SCOPED_TRACE(std::string(structure.name) + " after " + before.name);
      EXPECT_EQ(RealizeAfter(&before, structure), fresh);
    }
  }
}

}  // namespace
}  // namespace velkarn
