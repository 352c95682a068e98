/*
 * Drives the function file commands through the scripted Ui of FilesFixture. Paths queued in
 * dialogAnswers are what the file dialogs return, and an empty queue or a nullopt cancels the
 * dialog. Queued answers reply to message boxes. Each shown message and dialog is recorded for the
 * checks. Each test runs files.OpenFunction, SaveFunction or SaveFunctionAs, then checks the bytes
 * on disk, the function document's flags, and the main window's caption, status and enabled
 * controls.
 */
#include <sys/stat.h>

#include "tests/velkarn/files/files_fixture.h"

namespace velkarn::testing {
namespace {

using platform::Icon;

class FunctionFileTest : public FilesFixture {
 protected:
  // Sets up a decimal function marked modified, so saving must clear the flag.
  void EnterCanonical() {
    function.Representation = RepDecimal;
    function.Ones = {"3", "5"};
    function.Zeros = {"0"};
    function.DontCares = {};
    function.FunctionText = "x1x0+x2~x1x0";
    function.FunctionModified = true;
  }
  void ExpectCorruptMessage() {
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.LastMessage().text, "Unsupported file type or data is corrupted!");
    EXPECT_EQ(ui.LastMessage().caption, "Error");
    EXPECT_EQ(ui.LastMessage().icon, Icon::Error);
  }
};

// Save As records the full path both as FunctionFilePath and as FunctionFileName. The caption,
// though, shows only the base name.
TEST_F(FunctionFileTest, SavesACanonicalFunctionAsCrLfLinesAndReadsItBack) {
  EnterCanonical();
  ui.dialogAnswers.push_back(PathOf("adder.vkf"));
  files.SaveFunctionAs();

  EXPECT_EQ(
      ReadRaw("adder.vkf"),
      "VELKARN\r\nDECIMAL\r\n2\r\n3\r\n5\r\n1\r\n0\r\n0\r\nMINIMIZED\r\nx1x0+x2~x1x0\r\n-\r\n");
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].options.title, "Save Function As");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "vkf");
  EXPECT_EQ(ui.dialogs[0].options.filter, "Velkarn Function Definition File (*.vkf)");
  EXPECT_EQ(mainWindow.Caption, "Velkarn (adder.vkf)");
  EXPECT_EQ(mainWindow.StatusText, "File saved!");
  EXPECT_TRUE(mainWindow.StatusTimerEnabled);
  EXPECT_TRUE(function.FunctionSaveOk);
  EXPECT_FALSE(function.FunctionModified);
  EXPECT_TRUE(function.FunctionHasFile);
  EXPECT_EQ(function.FunctionFilePath, PathOf("adder.vkf"));
  EXPECT_EQ(function.FunctionFileName, PathOf("adder.vkf"));

  // Resets the document and the caption, so only the reopened file can bring them back.
  function = FunctionDocument{};
  mainWindow.Caption = "Velkarn (Untitled)";
  ui.dialogAnswers.push_back(PathOf("adder.vkf"));
  files.OpenFunction();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.dialogs.back().options.title, "Open function");
  EXPECT_EQ(ui.dialogs.back().options.filter, "Velkarn File (*.vkf)");
  EXPECT_EQ(function.Representation, RepDecimal);
  EXPECT_EQ(function.Ones, (TextList{"3", "5"}));
  EXPECT_EQ(function.Zeros, (TextList{"0"}));
  EXPECT_TRUE(function.DontCares.empty());
  EXPECT_EQ(function.FunctionText, "x1x0+x2~x1x0");
  EXPECT_EQ(mainWindow.Caption, "Velkarn (adder.vkf)");
  EXPECT_TRUE(mainWindow.Control(MainControl::Realization).Enabled);
  EXPECT_TRUE(function.FunctionHasFile);
}

// A file with LF endings opens, and saving it again writes CRLF lines.
TEST_F(FunctionFileTest, ReadsLiteralFunctionsAndLineFeedOnlyFiles) {
  WriteRaw("literal.vkf", "VELKARN\nLITERAL\nx9~x7x3~x0+~x7x4\n");
  ui.dialogAnswers.push_back(PathOf("literal.vkf"));
  files.OpenFunction();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(function.Representation, RepLiteral);
  EXPECT_EQ(function.FunctionText, "x9~x7x3~x0+~x7x4");

  ui.dialogAnswers.push_back(PathOf("copy.vkf"));
  files.SaveFunctionAs();
  EXPECT_EQ(ReadRaw("copy.vkf"), "VELKARN\r\nLITERAL\r\nx9~x7x3~x0+~x7x4\r\n");
}

// The minimized lines "x2" and "+x1" are joined into "x2+x1".
TEST_F(FunctionFileTest, MinimizedTextSplitOverLinesAndConstantsReadBack) {
  WriteRaw("split.vkf",
           "VELKARN\r\nDECIMAL\r\n1\r\n1\r\n0\r\n0\r\nMINIMIZED\r\nx2\r\n+x1\r\n-\r\n");
  ui.dialogAnswers.push_back(PathOf("split.vkf"));
  files.OpenFunction();
  EXPECT_EQ(function.FunctionText, "x2+x1");

  // A file whose minimized text is the constant 1 opens with an empty text. Realization stays
  // disabled, while projects can still be opened.
  WriteRaw("one.vkf", "VELKARN\r\nDECIMAL\r\n2\r\n0\r\n1\r\n0\r\n0\r\nMINIMIZED\r\n1\r\n-\r\n");
  ui.dialogAnswers.push_back(PathOf("one.vkf"));
  files.OpenFunction();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(function.FunctionText, "");
  EXPECT_FALSE(mainWindow.Control(MainControl::Realization)
                   .Enabled);  // state 10: a constant is not realized
  EXPECT_TRUE(mainWindow.Control(MainControl::OpenProject).Enabled);

  // Saved again, the constant is written as it was read, and reopens as a constant.
  ui.dialogAnswers.push_back(PathOf("one-again.vkf"));
  files.SaveFunctionAs();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadRaw("one-again.vkf"), ReadRaw("one.vkf"));
}

// Each case starts from an unnamed state. The named cases are the ones the format tests mark as
// broken off, where the file still counts as opened and so names the caption.
TEST_F(FunctionFileTest, CorruptFilesGiveTheirMessageAndNeverCrash) {
  struct Case {
    const char* name;
    const char* content;
    bool named;  // the file is recorded as the function's file before the message
  } cases[] = {
      {"empty", "", false},
      {"wrong magic", "VELKAR\r\nLITERAL\r\nx1\r\n", false},
      {"lower-case magic", "velkarn\r\nLITERAL\r\nx1\r\n", false},
      {"unknown representation", "VELKARN\r\nBINARY\r\n", true},
      {"magic alone", "VELKARN\r\n", true},
      {"literal without text", "VELKARN\r\nLITERAL\r\n", false},
      {"count not a number", "VELKARN\r\nDECIMAL\r\nabc\r\n", false},
      {"count past the end", "VELKARN\r\nDECIMAL\r\n5\r\n1\r\n2\r\n", false},
      {"huge count", "VELKARN\r\nDECIMAL\r\n99999999999999999999\r\n", false},
      {"negative count", "VELKARN\r\nDECIMAL\r\n-1\r\n", false},
      {"term not a number", "VELKARN\r\nDECIMAL\r\n1\r\nx\r\n0\r\n0\r\nMINIMIZED\r\nx0\r\n-\r\n",
       false},
      {"term beyond 1023", "VELKARN\r\nDECIMAL\r\n1\r\n5000\r\n0\r\n0\r\nMINIMIZED\r\nx0\r\n-\r\n",
       false},
      {"missing zeros count", "VELKARN\r\nDECIMAL\r\n1\r\n1\r\n", false},
      {"missing dash", "VELKARN\r\nDECIMAL\r\n1\r\n1\r\n0\r\n0\r\nMINIMIZED\r\nx0\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    mainWindow.Caption = "Velkarn (Untitled)";
    function.FunctionHasFile = false;
    WriteRaw("bad.vkf", c.content);
    ui.dialogAnswers.push_back(PathOf("bad.vkf"));
    files.OpenFunction();
    ExpectCorruptMessage();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(mainWindow.Caption, c.named ? "Velkarn (bad.vkf)" : "Velkarn (Untitled)");
    EXPECT_EQ(function.FunctionHasFile, c.named ? 1 : 0);
  }
}

// No dialog answer is queued, so the open dialog is cancelled and the entered function is kept.
TEST_F(FunctionFileTest, MissingFileAndCancelledDialog) {
  EnterCanonical();
  files.OpenFunction();  // cancelled: the function stays
  EXPECT_EQ(function.Ones, (TextList{"3", "5"}));
  EXPECT_EQ(function.FunctionText, "x1x0+x2~x1x0");
  EXPECT_TRUE(ui.messages.empty());

  // A path that does not exist gives a warning and leaves Realization disabled.
  ui.dialogAnswers.push_back(PathOf("absent.vkf"));
  files.OpenFunction();
  EXPECT_EQ(ui.LastMessage().text, "Cannot open the file!      ");
  EXPECT_EQ(ui.LastMessage().caption, "Warning!");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Warning);
  EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled);  // state 7 while loading
}

// Saving with nothing entered shows an error and creates no file, in both representations.
TEST_F(FunctionFileTest, NothingToSave) {
  function.Representation = RepDecimal;
  ui.dialogAnswers.push_back(PathOf("blank.vkf"));
  files.SaveFunctionAs();
  EXPECT_EQ(ui.LastMessage().text, "Data to save cannot be blank!   ");
  EXPECT_EQ(ui.LastMessage().caption, "Error");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Error);
  EXPECT_FALSE(platform::files::FileExists(PathOf("blank.vkf")));

  function.Representation = RepLiteral;
  ui.dialogAnswers.push_back(PathOf("blank.vkf"));
  files.SaveFunctionAs();
  EXPECT_EQ(ui.messages.size(), 2u);

  // Only don't cares is a function worth saving.
  function.Representation = RepDecimal;
  function.DontCares = {"7"};
  ui.dialogAnswers.push_back(PathOf("dc.vkf"));
  files.SaveFunctionAs();
  EXPECT_EQ(ReadRaw("dc.vkf"), "VELKARN\r\nDECIMAL\r\n0\r\n0\r\n1\r\n7\r\nMINIMIZED\r\n\r\n-\r\n");
}

// chmod 0444 makes the target read-only. The save is refused and the old content stays.
TEST_F(FunctionFileTest, ReadOnlyAndExistingTargets) {
  EnterCanonical();
  WriteRaw("locked.vkf", "old");
  chmod(PathOf("locked.vkf").c_str(), 0444);
  ui.dialogAnswers.push_back(PathOf("locked.vkf"));
  files.SaveFunctionAs();
  EXPECT_EQ(ui.LastMessage().text, "File cannot be saved. \n\rFile is read-only!");
  EXPECT_EQ(ui.LastMessage().caption, "Warning");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Error);
  EXPECT_EQ(ReadRaw("locked.vkf"), "old");

  // Replacing an existing file needs an OK. Cancel leaves the file and the modified flag as they
  // were, and OK overwrites the file.
  WriteRaw("there.vkf", "old");
  ui.dialogAnswers.push_back(PathOf("there.vkf"));
  ui.answers.push_back(platform::Answer::Cancel);
  files.SaveFunctionAs();
  EXPECT_EQ(ui.LastMessage().text,
            "File \"" + PathOf("there.vkf") + "\" already exists. \n\rDo you want to replace it?");
  EXPECT_EQ(ui.LastMessage().caption, "Warning");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Warning);
  EXPECT_EQ(ui.LastMessage().buttons, platform::Buttons::OkCancel);
  EXPECT_EQ(ReadRaw("there.vkf"), "old");
  EXPECT_TRUE(function.FunctionModified);

  ui.dialogAnswers.push_back(PathOf("there.vkf"));
  ui.answers.push_back(platform::Answer::Ok);
  files.SaveFunctionAs();
  EXPECT_EQ(ReadRaw("there.vkf").substr(0, 9), "VELKARN\r\n");
  // The dialog offers the last name again.
  ui.dialogAnswers.push_back(std::nullopt);
  files.SaveFunctionAs();
  EXPECT_EQ(ui.dialogs.back().options.fileName, PathOf("there.vkf"));
}

// With FunctionHasFile set, Save writes straight to FunctionFilePath without showing a dialog.
TEST_F(FunctionFileTest, SaveWritesToTheFileWithoutAskingAndReportsAFailedWrite) {
  EnterCanonical();
  function.FunctionHasFile = true;
  function.FunctionFilePath = PathOf("kept.vkf");
  files.SaveFunction();
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_TRUE(function.FunctionSaveOk);
  EXPECT_EQ(ReadRaw("kept.vkf").substr(0, 9), "VELKARN\r\n");

  // A path in a missing folder fails. The message ends with the system's error text,
  // FunctionSaveOk turns false, and the function stays modified.
  function.FunctionModified = true;
  function.FunctionFilePath = PathOf("no-such-folder/kept.vkf");
  files.SaveFunction();
  EXPECT_EQ(ui.LastMessage().text,
            "File saving error! \n\rThe file cannot been saved!  \n\rNo such file or directory");
  EXPECT_EQ(ui.LastMessage().caption, "Warning!");
  EXPECT_EQ(ui.LastMessage().icon, Icon::Warning);
  EXPECT_FALSE(function.FunctionSaveOk);
  EXPECT_TRUE(function.FunctionModified);

  // Without a file, Save asks for a name.
  function.FunctionHasFile = false;
  files.SaveFunction();
  EXPECT_EQ(ui.dialogs.size(), 1u);
}

}  // namespace
}  // namespace velkarn::testing
