/*
 * Tests the recent-files list kept by mainWindow. OpenFileByPath decides by the extension whether
 * to open a function or a project, and a .vkp is also realized. Only files opened or saved in full
 * move to the front of the list. Corrupt, missing and vanished files are kept off it.
 * OpenRecentFile asks about a modified function before it opens anything.
 */
#include "tests/velkarn/files/files_fixture.h"

namespace velkarn::testing {
namespace {

using Paths = std::vector<std::string>;

// The smallest function file and project file that open, the project with one Ones term and a MUX
// design.
const char kFunctionFile[] = "VELKARN\r\nLITERAL\r\nx1x0\r\n";
const char kProjectFile[] =
    "VELKARN\r\nDECIMAL\r\n1\r\n3\r\n0\r\n0\r\nMINIMIZED\r\nx1x0\r\n-\r\nMUX\r\n4\r\n";

class RecentFilesTest : public FilesFixture {
 protected:
  RecentFilesTest() {
    files.RunRealization = [this] { ++realizations; };
  }
  int realizations = 0;
};

TEST_F(RecentFilesTest, FilesOpenedOrSavedInFullGoFirstOnTheList) {
  WriteRaw("f.vkf", kFunctionFile);
  WriteRaw("p.vkp", kProjectFile);
  // A count line that is not a number makes the file corrupt.
  WriteRaw("bad.vkf", "VELKARN\r\nDECIMAL\r\nx\r\n");
  mainWindow.OpenFileByPath(PathOf("f.vkf"));
  EXPECT_EQ(mainWindow.Caption, "Velkarn (f.vkf)");
  EXPECT_EQ(function.FunctionText, "x1x0");
  mainWindow.OpenFileByPath(PathOf("p.vkp"));  // by its extension: a project, realized
  EXPECT_EQ(mainWindow.Caption, "Velkarn (p.vkp)");
  EXPECT_EQ(realizations, 1);
  mainWindow.OpenFileByPath(PathOf("bad.vkf"));  // corrupt: its message, not on the list
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unsupported file type or data is corrupted!");
  // The newest entry comes first. bad.vkf is not listed.
  EXPECT_EQ(mainWindow.RecentFiles.Paths(), (Paths{PathOf("p.vkp"), PathOf("f.vkf")}));

  function.Representation = RepLiteral;
  function.FunctionText = "x2";
  ui.dialogAnswers.push_back(PathOf("g.vkf"));
  files.SaveFunctionAs();
  // SaveFunctionAs puts g.vkf first, and saving the opened p.vkp moves it back to the front.
  files.SaveProject();  // the project has its file: saved without a dialog
  EXPECT_EQ(mainWindow.RecentFiles.Paths(),
            (Paths{PathOf("p.vkp"), PathOf("g.vkf"), PathOf("f.vkf")}));
}

TEST_F(RecentFilesTest, AnEntryWhoseFileHasGoneIsRemovedWithAMessage) {
  WriteRaw("f.vkf", kFunctionFile);
  // Assign replaces the whole list, including a path that no longer exists.
  mainWindow.RecentFiles.Assign({PathOf("gone.vkf"), PathOf("f.vkf")});
  mainWindow.OpenRecentFile(PathOf("gone.vkf"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The file \"" + PathOf("gone.vkf") +
                                     "\" no longer exists.\nIt has been removed from the "
                                     "recent files.");
  EXPECT_EQ(ui.messages[0].caption, "Recent files");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(mainWindow.RecentFiles.Paths(), (Paths{PathOf("f.vkf")}));
  EXPECT_EQ(mainWindow.Caption, "");  // nothing opened

  mainWindow.OpenRecentFile(PathOf("f.vkf"));
  EXPECT_EQ(mainWindow.Caption, "Velkarn (f.vkf)");
  // The second open adds no message.
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(RecentFilesTest, OpeningByPathAsksAboutAModifiedFunctionFirst) {
  WriteRaw("f.vkf", kFunctionFile);
  function.Representation = RepLiteral;
  function.FunctionText = "x3";
  function.FunctionModified = true;
  // Cancel answers the Save question, so nothing is opened.
  ui.answers.push_back(platform::Answer::Cancel);
  mainWindow.OpenRecentFile(PathOf("f.vkf"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Save");
  EXPECT_EQ(function.FunctionText, "x3");  // cancelled: nothing opened
}

TEST_F(RecentFilesTest, AnUnreadableFileGivesTheUsualMessageAndAnEmptyProgram) {
  function.Representation = RepLiteral;
  function.FunctionText = "x3";
  mainWindow.OpenFileByPath(PathOf("missing.vkf"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cannot open the file!      ");
  // A failed open clears the function rather than keeping the earlier one.
  EXPECT_EQ(function.FunctionText, "");
  EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled);
  EXPECT_TRUE(mainWindow.RecentFiles.Paths().empty());
}

}  // namespace
}  // namespace velkarn::testing
