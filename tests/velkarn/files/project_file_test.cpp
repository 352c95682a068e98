/*
 * Tests .vkp project files through the fixture's file commands. SaveProjectAs and SaveProject
 * write the function lines followed by the design lines of designDialog.ChosenDesign. OpenProject
 * reads both back and calls RunRealization, which each test replaces with a counter. RoundTrip
 * chains a save and an open so each structure can be compared field by field. The remaining tests
 * cover the size-line mapping, which modified flags each save clears, a function file opened as a
 * project, and the messages for corrupt or foreign files.
 */
#include "velkarn/files/project_file.h"

#include "tests/velkarn/files/files_fixture.h"

namespace velkarn::testing {
namespace {

using platform::Icon;

class ProjectFileTest : public FilesFixture {
 protected:
  // Every save writes this two-variable decimal function: Ones 1 and 2, Zeros 0 and 3, no Don't
  // cares.
  ProjectFileTest() {
    files.RunRealization = [this] { ++realizations; };
    function.Representation = RepDecimal;
    function.Ones = {"1", "2"};
    function.Zeros = {"0", "3"};
    function.FunctionText = "x1~x0+~x1x0";
  }

  // Saves the project as the given file and opens it again into a fresh design dialog.
  engine::Design RoundTrip(const engine::Design& design, std::string* content = nullptr) {
    designDialog.ChosenDesign = design;
    ui.dialogAnswers.push_back(PathOf("p.vkp"));
    // This answers the replace question when p.vkp exists from an earlier round. On the first
    // round it is left unused and cleared below.
    ui.answers.push_back(platform::Answer::Ok);  // replace the file of an earlier round
    files.SaveProjectAs();
    // The file text is captured before the open, which could otherwise be blamed for it.
    if (content != nullptr) *content = ReadRaw("p.vkp");
    designDialog.ChosenDesign = engine::Design{};
    // The design is reset and the gate box is checked, so every field read back must come from the
    // file and not from the previous state.
    designDialog.ChosenDesign.UseGates = true;  // a checked gate box before the open
    ui.answers.clear();
    ui.dialogAnswers.push_back(PathOf("p.vkp"));
    files.OpenProject();
    return designDialog.ChosenDesign;
  }

  int realizations = 0;
};

TEST_F(ProjectFileTest, EveryStructureRoundTrips) {
  // The function lines are the count and values of the Ones (2: 1, 2), of the Zeros (2: 0, 3) and
  // of the Don't cares (0), then MINIMIZED and the text.
  const char* functionLines =
      "VELKARN\r\nDECIMAL\r\n2\r\n1\r\n2\r\n2\r\n0\r\n3\r\n0\r\nMINIMIZED\r\nx1~x0+~x1x0\r\n-\r\n";
  struct Case {
    const char* name;
    engine::Design design;
    const char* lines;
  } cases[] = {
      {"mux 2", {engine::Multiplexer, 1, false, engine::NandOnly, 1, 1, 0, 0}, "MUX\r\n2\r\n"},
      {"mux 16 NOR",
       {engine::Multiplexer, 4, true, engine::NorOnly, 1, 1, 0, 0},
       "MUX+GATES\r\n16\r\nNOR\r\n"},
      {"mux 8 NAND",
       {engine::Multiplexer, 3, true, engine::NandOnly, 1, 1, 0, 0},
       "MUX+GATES\r\n8\r\nNAND\r\n"},
      {"mux 4 AND-OR",
       {engine::Multiplexer, 2, true, engine::AndOrNot, 1, 1, 0, 0},
       "MUX+GATES\r\n4\r\nAND+OR+NOT\r\n"},
      {"dmux 8", {engine::Demultiplexer, 1, false, engine::NandOnly, 3, 1, 0, 0}, "DMUX\r\n8\r\n"},
      {"tree 4",
       {engine::MultiplexerTree, 1, false, engine::NandOnly, 1, 2, 0, 0},
       "MUXTREE\r\n4\r\n"},
      {"mux-dmux 4+2",
       {engine::MultiplexerAndDemultiplexer, 1, false, engine::NandOnly, 1, 1, 2, 1},
       "MUX+DMUX\r\n4\r\n2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string content;
    engine::Design read = RoundTrip(c.design, &content);
    EXPECT_EQ(content, std::string(functionLines) + c.lines);
    EXPECT_EQ(read.Structure, c.design.Structure);
    // Only the fields of the chosen structure are compared. The others are not part of that
    // structure's lines.
    switch (c.design.Structure) {
      case engine::Multiplexer:
        // The gate box was checked before the open; the file decides it.
        EXPECT_EQ(read.UseGates, c.design.UseGates);
        EXPECT_EQ(read.MuxAddressInputs, c.design.MuxAddressInputs);
        if (c.design.UseGates) {
          EXPECT_EQ(read.Gates, c.design.Gates);
        }
        break;
      case engine::Demultiplexer:
        EXPECT_EQ(read.DmuxAddressInputs, c.design.DmuxAddressInputs);
        break;
      case engine::MultiplexerTree:
        EXPECT_EQ(read.TreeAddressInputs, c.design.TreeAddressInputs);
        break;
      case engine::MultiplexerAndDemultiplexer:
        EXPECT_EQ(read.MdMuxAddressInputs, c.design.MdMuxAddressInputs);
        EXPECT_EQ(read.MdDmuxAddressInputs, c.design.MdDmuxAddressInputs);
        break;
    }
  }
  // One realization per opened project, seven cases in all.
  EXPECT_EQ(realizations, 7);
  EXPECT_EQ(mainWindow.Caption, "Velkarn (p.vkp)");
  EXPECT_TRUE(function.ProjectHasFile);
  EXPECT_FALSE(function.ProjectModified);
}

TEST_F(ProjectFileTest, UnchosenSizesOfTheFourthPageAreWrittenAsOneAndReadAsTwo) {
  std::string content;
  // Zero address inputs on both sides of the fourth page write size 1 for each.
  engine::Design read = RoundTrip(
      {engine::MultiplexerAndDemultiplexer, 1, false, engine::NandOnly, 1, 1, 0, 0}, &content);
  EXPECT_NE(content.find("MUX+DMUX\r\n1\r\n1\r\n"), std::string::npos);
  // Each size 1 reads back as one address input, that is, size 2.
  EXPECT_EQ(read.MdMuxAddressInputs, 1);
  EXPECT_EQ(read.MdDmuxAddressInputs, 1);
}

TEST_F(ProjectFileTest, SizeLinesReadBackAsAddressInputs) {
  struct Case {
    int size, index;
  } cases[] = {{2, 0}, {4, 1}, {8, 2}, {16, 3}, {1, 0}, {32, 0}, {0, 0}, {-8, 0}};
  // Sizes 2, 4, 8 and 16 give items 0 to 3. Any other value, including 1, 32, 0 and negatives,
  // gives item 0.
  for (const Case& c : cases) EXPECT_EQ(SizeItemOfFileSize(c.size), c.index) << c.size;
}

TEST_F(ProjectFileTest, SaveAsClearsBothModifiedFlagsAndSaveOnlyTheProjects) {
  function.FunctionModified = true;
  function.ProjectModified = true;
  ui.dialogAnswers.push_back(PathOf("a.vkp"));
  files.SaveProjectAs();
  EXPECT_EQ(ui.dialogs[0].options.title, "Save Project As");
  EXPECT_EQ(ui.dialogs[0].options.filter, "Project files ( *.vkp)");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "vkp");
  EXPECT_EQ(ui.dialogs[0].options.fileName, "");
  EXPECT_FALSE(function.FunctionModified);
  EXPECT_FALSE(function.ProjectModified);
  EXPECT_TRUE(function.ProjectSaveOk);
  EXPECT_EQ(mainWindow.StatusText, "File saved!");

  function.FunctionModified = true;
  function.ProjectModified = true;
  // The project already has its file, so there is no dialog, and only the project flag is cleared.
  files.SaveProject();
  EXPECT_EQ(ui.dialogs.size(), 1u);
  EXPECT_TRUE(function.FunctionModified);
  EXPECT_FALSE(function.ProjectModified);
}

// The .vkf has no design lines. The function still opens, with a warning and no realization.
TEST_F(ProjectFileTest, AFunctionFileOpenedAsAProjectWarnsAndRealizesNothing) {
  WriteRaw("f.vkf", "VELKARN\r\nLITERAL\r\nx3~x1\r\n");
  ui.dialogAnswers.push_back(PathOf("f.vkf"));
  files.OpenProject();
  EXPECT_EQ(ui.dialogs[0].options.title, "Open project");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(
      ui.messages[0].text,
      "The file does not contain project data!\n\rOnly the function definition has been opened.  ");
  EXPECT_EQ(ui.messages[0].caption, "Warning");
  EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
  EXPECT_EQ(function.FunctionText, "x3~x1");
  EXPECT_EQ(mainWindow.Caption, "Velkarn (f.vkf)");
  EXPECT_TRUE(function.ProjectHasFile);
  EXPECT_EQ(realizations, 0);
}

TEST_F(ProjectFileTest, CorruptProjectsGiveTheirMessage) {
  const std::string head = "VELKARN\r\nLITERAL\r\nx1\r\n";
  struct Case {
    const char* name;
    std::string content;
    const char* message;
    const char* caption;
  } cases[] = {
      {"not ours", "VELKARM\r\n", "It is not Velkarn file!", "Error"},
      {"empty", "", "It is not Velkarn file!", "Error"},
      {"bad representation", "VELKARN\r\nHEX\r\n", "Unsupported file type or data is corrupted!",
       "Error"},
      {"no terms, yet a text to realize",
       "VELKARN\r\nDECIMAL\r\n0\r\n0\r\n0\r\nMINIMIZED\r\nx1\r\n-\r\nMUX\r\n4\r\n",
       "Unsupported file type or data is corrupted!", "Error"},
      {"missing size", head + "MUX\r\n", "Unsupported file type or data is corrupted!", "Error"},
      {"size not a number", head + "DMUX\r\neight\r\n",
       "Unsupported file type or data is corrupted!", "Error"},
      {"missing gate line", head + "MUX+GATES\r\n4\r\n",
       "Unsupported file type or data is corrupted!", "Error"},
      {"unexpected gate", head + "MUX+GATES\r\n4\r\nXOR\r\n",
       "Unsupported file type or data is corrupted!", "Error"},
      {"second size missing", head + "MUX+DMUX\r\n4\r\n",
       "Unsupported file type or data is corrupted!", "Error"},
      {"unknown structure", head + "LATCH\r\n2\r\n",
       "The file does not contain project data!\n\rOnly the function definition has been opened.  ",
       "Warning"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // The same path is rewritten for every case, so each open reads only its own content.
    WriteRaw("bad.vkp", c.content);
    ui.dialogAnswers.push_back(PathOf("bad.vkp"));
    files.OpenProject();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
  }
  // No corrupt file reaches realization, the Warning case included.
  EXPECT_EQ(realizations, 0);
}

}  // namespace
}  // namespace velkarn::testing
