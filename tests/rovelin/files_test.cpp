/*
 * Exercises the main window's file commands against a scripted user interface: saving, opening
 * from a dialog, from the recent-files list and from a named path, and the question asked before
 * an edited table is replaced. Each test queues answers before calling a command: file-dialog
 * answers go in ui.dialogAnswers and message-box answers in ui.answers. It then checks what
 * ui.dialogs and ui.messages recorded, along with the caption, the session and the bytes on disk.
 * Data files use CRLF lines: the variable count after "n-", the ones and zeros row counts after
 * "1-" and "0-", then one "1:" or "0:" line per row value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/rovelin/main_window_fixture.h"
#include "tests/support/temporary_folder.h"

namespace rovelin::testing {
namespace {

namespace fs = std::filesystem;

// Combines the gtest fixture with MainWindowFixture, which supplies ui, window and session. folder
// is declared before directory, so it is constructed first and directory binds to the path of a
// live member.
struct FileCommands : ::testing::Test, MainWindowFixture {
  testing_support::TemporaryFolder folder;
  const fs::path& directory = folder.path();

  // Writes the text byte for byte, so the reader sees the line ends exactly as the test wrote
  // them. Returns the full path for use as a dialog answer.
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = directory / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // Reads in binary mode so a test can compare the exact CRLF bytes a save produced.
  static std::string ReadAll(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
  }
  // Queues the path as the answer to the next open dialog before the window shows it. Returns the
  // path so a test can compare it with the caption or the recent-files list.
  std::string Open(const std::string& path) {
    ui.dialogAnswers.push_back(path);
    window.ChooseFileToOpen();
    return path;
  }
};

// With no table, Save stops at the error message and never shows a dialog.
TEST_F(FileCommands, SavingWithoutATableIsRefused) {
  window.Save();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Brak danych do zapisu.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
  EXPECT_TRUE(ui.dialogs.empty());
}

// A table that never had a file goes through the save dialog. With no earlier file, the dialog
// starts in "." and proposes the untitled name, and the chosen path then names the table in the
// caption.
TEST_F(FileCommands, SavingANewTableProposesBeznazwyAndWritesItsRows) {
  Table({"0101", "1100"}, {"1111"});
  const std::string path = (directory / "dane.txt").string();
  ui.dialogAnswers.push_back(path);
  window.Save();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const platform::FileDialogOptions& options = ui.dialogs[0].options;
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::Save);
  EXPECT_EQ(options.fileName, "beznazwy");
  EXPECT_EQ(options.filter, "Tekstowe (*.txt);;Wszystkie pliki (*)");
  EXPECT_EQ(options.defaultExt, "txt");
  EXPECT_EQ(options.initialDir, ".");
  EXPECT_EQ(window.caption, "Rovelin - " + path);
  // Table({"0101", "1100"}, {"1111"}) has 4 variables, 2 ones rows and 1 zeros row. Read as binary
  // numbers, the rows are 5, 12 and 15, which gives n-4, 1-2, 0-1, 1:5, 1:12, 0:15.
  EXPECT_EQ(ReadAll(path), "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");

  // The next save writes to the file's own name without a dialog; Save as proposes the
  // name, and cancelling it changes nothing.
  session.table->TypeFieldText(false, 0, "3");
  window.Save();
  EXPECT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ReadAll(path), "n-4\r\n1-2\r\n0-1\r\n1:3\r\n1:12\r\n0:15\r\n");
  // No answer is queued for this dialog. The checks below confirm the caption and the message list
  // stay as they were.
  window.SaveAs();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[1].options.fileName, path);
  EXPECT_EQ(ui.dialogs[1].options.title, "Zapisz jako");
  EXPECT_EQ(window.caption, "Rovelin - " + path);
  EXPECT_TRUE(ui.messages.empty());
}

// The table built first is replaced by the file's contents. The file has 2 variables, three ones
// rows 0, 1 and 2, and one zeros row 3, which the table shows as field text "3" and cells {1, 1}.
TEST_F(FileCommands, OpeningShowsTheRowsAndThePath) {
  Table({"01"}, {"10"});
  const std::string path =
      Open(Write("male.txt", "n-2\r\n1-3\r\n0-1\r\n1:0\r\n1:1\r\n1:2\r\n0:3\r\n"));
  EXPECT_EQ(ui.dialogs.at(0).kind, platform::testing::ShownDialog::Open);
  EXPECT_EQ(ui.dialogs[0].options.fileName, "");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "txt");
  EXPECT_EQ(session.problem.onesRowCount, 3);
  EXPECT_EQ(session.problem.zerosRowCount, 1);
  EXPECT_EQ(window.onesRowsField.value, 3);
  EXPECT_EQ(window.zerosRowsField.value, 1);
  EXPECT_EQ(window.variablesField.value, 2);
  EXPECT_EQ(session.table->zerosFields[0].text, "3");
  EXPECT_EQ(session.problem.zerosRows[0], (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(window.caption, "Rovelin - " + path);
  // A freshly opened table counts as unmodified, so a later command may replace it without asking.
  EXPECT_FALSE(session.modified);

  // Save as proposes the opened file's full path, so the table keeps the file it came from.
  window.SaveAs();
  EXPECT_EQ(ui.dialogs.at(1).options.fileName, path);
}

TEST_F(FileCommands, ABrokenFileIsRefusedAndTheTableStays) {
  Table({"01"}, {"10"});
  const int version = window.tableVersion;
  Open(Write("zle.txt", "n-4\n1-1\n0-1\n1:99\n0:15\n"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Plik nie jest plikiem danych programu Rovelin.\r\nW linii 4 oczekiwano „1:” i "
            "wartości wiersza jedynkowego od 0 do 15, a znaleziono „1:99”.\r\nTabela na ekranie "
            "pozostaje bez zmian.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
  // An unchanged tableVersion shows the table was not rebuilt. The caption, variable count and
  // cell values below all still belong to Table({"01"}, {"10"}).
  EXPECT_EQ(window.tableVersion, version);
  EXPECT_EQ(window.caption, "Rovelin - beznazwy");
  EXPECT_EQ(window.variablesField.value, 2);
  EXPECT_EQ(session.table->onesFields[0].text, "1");
  EXPECT_EQ(session.problem.zerosRows[0], (std::vector<std::int32_t>{1, 0}));

  // Without a table there is nothing to keep, and the message does not say so.
  MainWindowFixture fresh;
  // fresh has its own ui and window, so its message is read with LastMessage and the first
  // fixture's recorded messages stay untouched.
  fresh.ui.dialogAnswers.push_back(Write("pusty.txt", ""));
  fresh.window.ChooseFileToOpen();
  EXPECT_EQ(fresh.ui.LastMessage().text, "Plik jest pusty, więc nie zawiera danych tabeli.");
  // The session keeps no table, and the caption stays the bare program name rather than the
  // untitled one.
  EXPECT_EQ(fresh.session.table, nullptr);
  EXPECT_EQ(fresh.window.caption, "Rovelin");
}

TEST_F(FileCommands, AFileThatCannotBeOpenedKeepsTheTable) {
  Table({"01"}, {"10"});
  const int version = window.tableVersion;
  // The path names a file that was never written, so opening fails before any parsing. The table,
  // its version and its caption stay those built above.
  Open((directory / "brak.txt").string());
  EXPECT_EQ(ui.LastMessage().text, "Niewłaściwa nazwa pliku");
  EXPECT_EQ(ui.LastMessage().caption, "Błąd");
  EXPECT_EQ(ui.LastMessage().icon, platform::Icon::Error);
  EXPECT_EQ(window.tableVersion, version);
  EXPECT_EQ(window.caption, "Rovelin - beznazwy");
  EXPECT_EQ(session.table->onesFields[0].text, "1");
}

TEST_F(FileCommands, OpenedAndSavedFilesHeadTheRecentFilesAndSetTheDialogsFolder) {
  const std::string first = Open(Write("a.txt", "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n"));
  EXPECT_EQ(window.recentFiles.Paths(), (std::vector<std::string>{first}));
  // Opening records the file's folder in lastFolder, and the next dialog starts there instead of
  // ".".
  EXPECT_EQ(window.lastFolder, directory.string());
  const std::string saved = (directory / "b.txt").string();
  ui.dialogAnswers.push_back(saved);
  window.SaveAs();
  EXPECT_EQ(ui.dialogs.at(1).options.initialDir, directory.string());
  // The saved file goes in front of the opened one, newest first.
  EXPECT_EQ(window.recentFiles.Paths(), (std::vector<std::string>{saved, first}));

  // Five entries at most, each once, the newest first.
  for (const char* name : {"c.txt", "d.txt", "e.txt", "f.txt"})
    Open(Write(name, "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n"));
  // Trace: after the save the list is {b, a}. Opening c, d and e grows it to five entries. Opening
  // f pushes a off, giving {f, e, d, c, b}. Reopening a puts it at the front and pushes b off.
  Open(first);
  const std::vector<std::string> expected = {
      first, (directory / "f.txt").string(), (directory / "e.txt").string(),
      (directory / "d.txt").string(), (directory / "c.txt").string()};
  EXPECT_EQ(window.recentFiles.Paths(), expected);

  // A broken file opens nothing and is not remembered.
  Open(Write("zly.txt", "abc"));
  EXPECT_EQ(window.recentFiles.Paths(), expected);
}

TEST_F(FileCommands, ARecentFileOpensAndOneThatIsGoneLeavesTheListWithAMessage) {
  const std::string kept = Write("a.txt", "n-3\r\n1-1\r\n0-1\r\n1:5\r\n0:2\r\n");
  const std::string gone = Write("b.txt", "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n");
  // Assign drops the empty entry and the repeated path, keeping first occurrences in order, so
  // four entries become two.
  window.recentFiles.Assign({gone, kept, "", gone});
  EXPECT_EQ(window.recentFiles.Paths(), (std::vector<std::string>{gone, kept}));
  // Deleting the listed file makes OpenRecent(0) find nothing. The entry is dropped and kept moves
  // to index 0, which the second OpenRecent(0) then opens.
  fs::remove(gone);
  window.OpenRecent(0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Plik „" + gone +
                                     "” już nie istnieje. Usunięto go z listy ostatnio "
                                     "otwieranych plików.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(session.table, nullptr);
  EXPECT_EQ(window.recentFiles.Paths(), (std::vector<std::string>{kept}));

  window.OpenRecent(0);
  EXPECT_EQ(window.caption, "Rovelin - " + kept);
  EXPECT_EQ(session.table->onesFields[0].text, "5");
  // Opening from the list uses the stored path directly, so no file dialog is shown.
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(FileCommands, AFailedSaveShowsAMessageAndLeavesNoFile) {
  Table({"01"}, {"10"});
  // The folder "brak" does not exist, so the write fails and the message ends with the system's
  // error text.
  const std::string path = (directory / "brak" / "dane.txt").string();
  ui.dialogAnswers.push_back(path);
  window.Save();
  EXPECT_EQ(ui.LastMessage().text,
            "Nie można zapisać pliku " + path + ": No such file or directory");
  EXPECT_EQ(ui.LastMessage().caption, "Błąd");
  // No file is created, and the failed path does not enter the recent-files list.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(window.recentFiles.Paths().empty());
  // Nothing else changes: the caption, and the name the next save proposes.
  EXPECT_EQ(window.caption, "Rovelin - beznazwy");
  window.Save();
  // dialogs.at(1) is the second save dialog; the first one supplied the path that failed.
  EXPECT_EQ(ui.dialogs.at(1).options.fileName, "beznazwy");
}

// Every command that replaces an edited table asks first, as the closing window does.
TEST_F(FileCommands, ReplacingAnEditedTableAsksToSaveItFirst) {
  const std::string data = Write("cwiczenie.txt", "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n");
  const std::string other = Write("inne.txt", "n-3\r\n1-1\r\n0-1\r\n1:5\r\n0:2\r\n");
  // Each entry pairs a name for SCOPED_TRACE with a command. The close entry calls MayDiscardTable
  // directly and expects false, because a cancelled question must keep the window open.
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"create", [&] { window.CreateTable(); }},
      {"open", [&] { Open(other); }},
      {"random", [&] { window.FillRandomData(); }},
      {"recent", [&] { window.OpenRecent(0); }},
      {"close", [&] { EXPECT_FALSE(window.MayDiscardTable()); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    session.modified = false;  // the previous command's edit
    ui.dialogAnswers.clear();  // the open dialog that the cancelled question kept shut
    // Each round reopens the untouched file and points the recent list at the other file. This
    // gives the open and recent commands a real table to replace it with.
    Open(data);
    window.recentFiles.Assign({other});
    const int version = window.tableVersion;
    // An unchanged table is replaced without a question.
    EXPECT_TRUE(window.MayDiscardTable());
    // Typing 0 over the first ones value marks the table edited. The queued Cancel answers the
    // question that every command must ask.
    session.table->TypeFieldText(false, 0, "0");
    ui.messages.clear();
    ui.answers.push_back(platform::Answer::Cancel);
    command();
    // Only the question appears. The checks after it show Cancel left the table, its version, its
    // caption and the file's bytes as they were.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Tabela została zmieniona. Czy zapisać zmiany?");
    EXPECT_EQ(ui.messages[0].caption, "Rovelin");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Question);
    EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(window.tableVersion, version);
    EXPECT_EQ(session.table->onesFields[0].text, "0");
    EXPECT_EQ(window.caption, "Rovelin - " + data);
    EXPECT_EQ(ReadAll(data), "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n");
  }

  // Yes saves to the table's own file and goes on; No goes on without saving.
  ui.answers.push_back(platform::Answer::Yes);
  // Yes writes the edit into cwiczenie.txt, so the file now holds 1:0, and CreateTable then
  // replaces the table with an untitled one.
  window.CreateTable();
  EXPECT_EQ(ReadAll(data), "n-2\r\n1-1\r\n0-1\r\n1:0\r\n0:2\r\n");
  EXPECT_EQ(window.caption, "Rovelin - beznazwy");
  session.table->TypeFieldText(false, 0, "5");
  ui.answers.push_back(platform::Answer::No);
  // With No, the edit to 5 is discarded, and the reopened file shows the 0 that the Yes answer
  // saved.
  Open(data);
  EXPECT_EQ(session.table->onesFields[0].text, "0");
  EXPECT_FALSE(session.modified);
}

TEST_F(FileCommands, RandomRowsMakeTheTableUntitledSoTheExerciseIsNeverOverwritten) {
  const std::string data = Write("cwiczenie.txt", "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n");
  Open(data);
  // Random rows drop the file name and mark the table modified. The next Save therefore shows a
  // dialog, the second after the open dialog, and the exercise file keeps the bytes written at the
  // start.
  window.FillRandomData();
  EXPECT_EQ(window.caption, "Rovelin - beznazwy");
  EXPECT_TRUE(session.modified);
  window.Save();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[1].kind, platform::testing::ShownDialog::Save);
  EXPECT_EQ(ui.dialogs[1].options.fileName, "beznazwy");
  EXPECT_EQ(ReadAll(data), "n-2\r\n1-1\r\n0-1\r\n1:1\r\n0:2\r\n");
}

TEST_F(FileCommands, AMissingFileNamedOnTheCommandLineIsNamed) {
  const std::string path = (directory / "brak.txt").string();
  // A missing path and a folder path get different messages, and neither leaves a table.
  window.OpenNamedFile(path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Nie można otworzyć pliku „" + path + "”: nie ma takiego pliku.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(session.table, nullptr);
  window.OpenNamedFile(directory.string());
  EXPECT_EQ(ui.LastMessage().text,
            "Nie można otworzyć pliku „" + directory.string() + "”: to nie jest plik.");
}

}  // namespace
}  // namespace rovelin::testing
