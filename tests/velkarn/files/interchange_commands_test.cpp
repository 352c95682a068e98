// The files of other logic tools in the window: Import PLA into the canonical entry,
// Export function as PLA, Export circuit as Verilog and as BLIF.
#include "velkarn/windows/interchange_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/velkarn/files/files_fixture.h"
#include "velkarn/files/pla_file.h"

namespace velkarn::testing {
namespace {

using platform::ModalWindow;

// Fixture for the PLA import and export commands. The ui fake, function, mainWindow, designDialog
// and file helpers come from FilesFixture, so the commands and the checks see the same state.
class InterchangeCommandsTest : public FilesFixture {
 protected:
  // A reference into the fixture's parts, so the commands act on the same function and ui fake
  // that the tests inspect.
  InterchangeCommands& interchange = parts.interchange;

  // The function a PLA file holds; a failure when it is refused.
  engine::Function ReadBack(const std::string& name) {
    // Reads the file back as written on disk, so an export is checked the way another tool would
    // read it.
    std::istringstream in(ReadRaw(name));
    auto read = ReadPla(in);
    if (auto* error = std::get_if<PlaError>(&read)) {
      // This is a non-fatal failure that returns an empty Function, so the caller's comparison
      // also fails with a readable difference.
      ADD_FAILURE() << error->Message();
      return {};
    }
    // at(0) throws if the file parsed with no function at all.
    return std::get<PlaFile>(read).functions.at(0);
  }
};

TEST_F(InterchangeCommandsTest, ImportAsksForTheOutputAndOpensTheCanonicalEntryWithItsTerms) {
  // There are 3 inputs and outputs f, g under type fd. The cube 011 sets g on at term 3 and 000
  // sets it on at term 0. Under fd, every term left unlisted for g is off.
  WriteRaw("two.pla", ".i 3\n.o 2\n.ob f g\n.type fd\n1-0 10\n011 -1\n000 01\n.e\n");
  ui.dialogAnswers.push_back(PathOf("two.pla"));
  // Index 1 picks the second item in the choice list, g.
  ui.choiceAnswers.push_back(1);
  interchange.ImportPla();

  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::Open);
  EXPECT_EQ(ui.dialogs[0].options.title, "Import PLA");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "pla");
  ASSERT_EQ(ui.choices.size(), 1u);
  EXPECT_EQ(ui.choices[0].title, "Import PLA");
  EXPECT_EQ(ui.choices[0].label, "The file has 2 outputs. Choose the one to import:");
  EXPECT_EQ(ui.choices[0].items, (std::vector<std::string>{"f", "g"}));
  // g, the second output: on at 3 and 0, off elsewhere.
  EXPECT_EQ(function.Representation, RepDecimal);
  EXPECT_EQ(function.Ones, (TextList{"0", "3"}));
  EXPECT_TRUE(function.DontCares.empty());
  // All 8 terms minus the two Ones. Under fd, g has no Don't cares because its only '-' is in
  // column f.
  EXPECT_EQ(function.Zeros, (TextList{"1", "2", "4", "5", "6", "7"}));
  // The import opens the canonical entry dialog exactly once, with the terms already in its
  // groups.
  EXPECT_EQ(ui.modalsShown, std::vector<ModalWindow>{ModalWindow::InputDialog});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InterchangeCommandsTest, AOneOutputFileNeedsNoChoiceAndKeepsItsWidthAndDontCares) {
  // The width stays 4 from .i, though no cube reaches past term 2. 0001 is on at 1 and 0010 is a
  // Don't care at 2, so 16 - 2 = 14 Zeros run up to 15.
  WriteRaw("one.pla", ".i 4\n.o 1\n.type fd\n0001 1\n0010 -\n.e\n");
  ui.dialogAnswers.push_back(PathOf("one.pla"));
  interchange.ImportPla();
  EXPECT_TRUE(ui.choices.empty());
  EXPECT_EQ(function.Ones, TextList{"1"});
  EXPECT_EQ(function.DontCares, TextList{"2"});
  ASSERT_EQ(function.Zeros.size(), 14u);
  EXPECT_EQ(function.Zeros.back(), "15");
}

// A refused file, a cancelled choice or a kept project changes nothing of the function
// the window holds.
TEST_F(InterchangeCommandsTest, ARefusedFileOrACancelledChoiceLosesNothing) {
  // Three ways to stop the import: a bad character, a file with two outputs and a one-output file.
  WriteRaw("bad.pla", ".i 2\n.o 1\n1x 1\n");
  WriteRaw("two.pla", ".i 1\n.o 2\n1 11\n");
  WriteRaw("good.pla", ".i 1\n.o 1\n1 1\n");
  // Every case must leave this modified literal function exactly as set here.
  function.Representation = RepLiteral;
  function.FunctionText = "x1~x0";
  function.FunctionModified = true;
  struct Case {
    std::string file;
    std::string message;  // empty: none
  } cases[] = {
      {"bad.pla", "The PLA file \"" + PathOf("bad.pla") +
                      "\" cannot be read. Line 3: the character 'x' in input column 2; expected "
                      "0, 1 or -."},
      {"missing.pla",
       "The PLA file \"" + PathOf("missing.pla") + "\" cannot be read. The file cannot be opened."},
      // A marker in the path is the path's own: the reason still follows it.
      {"%2 %1.pla",
       "The PLA file \"" + PathOf("%2 %1.pla") + "\" cannot be read. The file cannot be opened."},
      {"two.pla", ""},   // the choice is cancelled
      {"good.pla", ""},  // the question about the modified function is cancelled
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.dialogAnswers.push_back(PathOf(c.file));
    // Only good.pla gets past the file and the choice to the question about the modified function,
    // and Cancel answers it.
    if (c.file == "good.pla") ui.answers.push_back(platform::Answer::Cancel);
    interchange.ImportPla();
    if (c.message.empty()) {
      // A silent case may still show the save question, whose caption is "Close".
      EXPECT_TRUE(ui.messages.empty() || ui.messages.back().caption == "Close") << c.file;
    } else {
      ASSERT_EQ(ui.messages.size(), 1u) << c.file;
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.messages[0].caption, "Warning");
      EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
    }
    EXPECT_EQ(function.FunctionText, "x1~x0") << c.file;
    EXPECT_EQ(function.Representation, RepLiteral) << c.file;
    // No case reaches the canonical entry dialog.
    EXPECT_TRUE(ui.modalsShown.empty()) << c.file;
  }
  // Only two.pla gets as far as the choice of an output. The others stop earlier or have a single
  // output.
  EXPECT_EQ(ui.choices.size(), 1u);
}

TEST_F(InterchangeCommandsTest, ExportsTheMinimizedFunctionAsAPlaThatReadsBackTheSame) {
  function.Representation = RepDecimal;
  function.Ones = {"0", "2", "5", "7"};
  function.DontCares = {"6"};
  function.FunctionText = "x2x0+~x2~x0";
  // FunctionReady is the state that enables the Export PLA control checked next.
  mainWindow.SetMainState(MainState::FunctionReady);
  ASSERT_TRUE(mainWindow.Control(MainControl::ExportPla).Enabled);
  ui.dialogAnswers.push_back(PathOf("f.pla"));
  interchange.ExportFunctionPla();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::Save);
  EXPECT_EQ(ui.dialogs[0].options.title, "Export function as PLA");
  EXPECT_EQ(ui.dialogs[0].options.filter, "PLA files (*.pla)");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "pla");
  // The cover 1-1 (x2x0, terms 5 and 7) and 0-0 (~x2~x0, terms 0 and 2) comes first, then the
  // Don't care 110 (term 6). The three lines make .p 3.
  EXPECT_EQ(ReadRaw("f.pla"),
            ".i 3\n.o 1\n.ilb x2 x1 x0\n.ob F\n.type fd\n.p 3\n1-1 1\n0-0 1\n110 -\n.e\n");
  // The fields are width 3, the Ones and the Don't cares, as in the minimized function above.
  EXPECT_EQ(ReadBack("f.pla"), (engine::Function{3, {0, 2, 5, 7}, {6}}));
  EXPECT_EQ(mainWindow.StatusText, "File saved!");
}

// A literal function names its own variables: the file's columns are x3 .. x0 for a sum
// over x3 and x1, and its Ones are the sum's terms.
TEST_F(InterchangeCommandsTest, ALiteralFunctionIsExportedOverTheVariablesItNames) {
  function.Representation = RepLiteral;
  function.FunctionText = "x3~x1";
  ui.dialogAnswers.push_back(PathOf("lit.pla"));
  interchange.ExportFunctionPla();
  // x3~x1 fixes x3=1 and x1=0 and leaves x2 and x0 free. That gives 8, 9, 12 and 13, with width 4
  // from the highest index x3.
  EXPECT_EQ(ReadBack("lit.pla"), (engine::Function{4, {8, 9, 12, 13}, {}}));
  EXPECT_NE(ReadRaw("lit.pla").find(".ilb x3 x2 x1 x0\n"), std::string::npos);
}

TEST_F(InterchangeCommandsTest, WithoutAFunctionOrAWritableFolderNothingIsWritten) {
  // With nothing minimized, the command refuses before it shows a save dialog.
  interchange.ExportFunctionPla();
  EXPECT_TRUE(ui.dialogs.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There is no minimized function to export.");

  function.Representation = RepDecimal;
  function.Ones = {"1"};
  function.FunctionText = "x0";
  // The folder does not exist, so the write fails after the dialog.
  ui.dialogAnswers.push_back(PathOf("no/such/folder/f.pla"));
  interchange.ExportFunctionPla();
  ASSERT_EQ(ui.messages.size(), 2u);
  // rfind(..., 0) == 0 checks only the start of the text. The reason that follows it is not fixed.
  EXPECT_EQ(
      ui.messages[1].text.rfind("File saving error! \n\rThe file cannot been saved!  \n\r", 0), 0u)
      << ui.messages[1].text;
  EXPECT_EQ(ui.messages[1].caption, "Warning!");
  // No "File saved!" is shown after a failed write.
  EXPECT_TRUE(mainWindow.StatusText.empty());
}

TEST_F(InterchangeCommandsTest, ExportsTheRealizedCircuitAsVerilogAndBlif) {
  function.Representation = RepLiteral;
  function.FunctionText = "x2x1+~x2x0";
  designDialog.ChosenDesign.Structure = engine::Multiplexer;
  designDialog.ChosenDesign.MuxAddressInputs = 1;
  // A multiplexer with one address input realizes the function and enables both circuit exports.
  mainWindow.RunRealization();
  ASSERT_TRUE(mainWindow.Control(MainControl::ExportVerilog).Enabled);
  ASSERT_TRUE(mainWindow.Control(MainControl::ExportBlif).Enabled);

  ui.dialogAnswers.push_back(PathOf("c.v"));
  interchange.ExportCircuitVerilog();
  ui.dialogAnswers.push_back(PathOf("c.blif"));
  interchange.ExportCircuitBlif();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].options.title, "Export circuit as Verilog");
  EXPECT_EQ(ui.dialogs[0].options.filter, "Verilog files (*.v)");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "v");
  EXPECT_EQ(ui.dialogs[1].options.title, "Export circuit as BLIF");
  EXPECT_EQ(ui.dialogs[1].options.defaultExt, "blif");
  // The streamed text is built only when the check fails, which is when a message exists.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;

  const std::string verilog = ReadRaw("c.v");
  // A prefix check, because the text after "Written by velkarn " is not pinned.
  EXPECT_EQ(
      verilog.rfind("// F = x2x1+~x2x0\n// Structure: Multiplexer\n// Written by velkarn ", 0), 0u)
      << verilog;
  EXPECT_NE(verilog.find("module circuit("), std::string::npos) << verilog;
  const std::string blif = ReadRaw("c.blif");
  EXPECT_EQ(blif.rfind("# F = x2x1+~x2x0\n", 0), 0u) << blif;
  // BLIF lists the inputs from the most significant, x2, down to x0.
  EXPECT_NE(blif.find(".model circuit\n.inputs x2 x1 x0\n.outputs F\n"), std::string::npos) << blif;
}

}  // namespace
}  // namespace velkarn::testing
