/*
 * Checks that program settings survive unreadable files and a full round trip. ProgramSettings
 * reads an ini file into StoredSettings and can store or restore a whole VelkarnProgram. Each test
 * builds programs and writes or reads files only inside its own fresh temporary folder. It then
 * compares what comes back, including the recent-files menu that the main view builds from the
 * restored list.
 */
#include "velkarn/windows/ui/program_settings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// Every test writes into its own temporary folder, never the user's settings.
class ProgramSettingsTest : public ::testing::Test {
 protected:
  QString PathOf(const char* name) const { return folder.filePath(QLatin1String(name)); }
  // ASSERT_TRUE in a void helper only returns from the helper on failure, so the calling test
  // carries on; the file is closed when `file` leaves scope.
  void WriteRaw(const char* name, const QByteArray& content) const {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QTemporaryDir folder;
};

TEST_F(ProgramSettingsTest, AMissingOrCorruptFileGivesTheDefaults) {
  const StoredSettings defaults;
  // The folder "none" does not exist, so the reader finds no file at all.
  EXPECT_EQ(ProgramSettings(PathOf("none/velkarn.ini")).Read(), defaults);

  // The explicit length of 19 keeps the embedded zero bytes, which a plain C string would cut
  // short.
  WriteRaw("binary.ini", QByteArray("\x00\xff\x13[MainWindow\x01zoom=\xfe\n\x00", 19));
  EXPECT_EQ(ProgramSettings(PathOf("binary.ini")).Read(), defaults);

  // Readable text, but every value out of its range or not a number.
  WriteRaw("ranges.ini",
           "[MainWindow]\nzoom=31\ngeometry=nonsense\n"
           "[Design]\nstructure=4\nmuxInputs=0\nuseGates=2\ngates=-1\ndmuxInputs=5\n"
           "treeInputs=x\nmdMuxInputs=9\nmdDmuxInputs=-3\n[Minimization]\nexact=2\n"
           "[Printing]\ntiled=7\n");
  StoredSettings read = ProgramSettings(PathOf("ranges.ini")).Read();
  // The 31 written in the file is not taken; the test expects 17 in its place.
  EXPECT_EQ(read.zoom, 17);
  EXPECT_EQ(read.design, Design{});
  EXPECT_FALSE(read.exactMinimum);
  EXPECT_EQ(read.diagramOnPaper, platform::PictureOnPaper::Scaled);

  // Garbage geometry leaves the window centred at its first size.
  VelkarnProgram program;
  // Both an unreadable and an empty geometry make RestoreGeometry return false.
  EXPECT_FALSE(program.RestoreGeometry(QByteArray("nonsense")));
  EXPECT_FALSE(program.RestoreGeometry(QByteArray()));
}

TEST_F(ProgramSettingsTest, WhatTheProgramLeavesComesBackInTheNextRun) {
  // The folders config/velkarn are not in the fresh temporary folder, so a successful Store has to
  // make them.
  const ProgramSettings settings(PathOf("config/velkarn/velkarn.ini"));
  const Design design{MultiplexerTree, 3, true, NorOnly, 2, 4, 1, 2};
  {
    VelkarnProgram first;
    first.Show();
    first.MainView().resize(640, 480);
    first.mainWindow().Zoom = 23;
    first.designDialog().ChosenDesign = design;
    first.inputDialog().ExactMinimum = true;
    first.mainWindow().RecentFiles.Assign({"/data/a.vkf", "/data/b.vkp"});
    first.mainWindow().DiagramOnPaper = platform::PictureOnPaper::Tiled;
    first.Ui().SetLastFolders({{"vkf", "/data"}, {"picture", "/pictures"}});
    ASSERT_TRUE(settings.Store(first));
  }
  VelkarnProgram second;
  // Restore comes before Show, the order main() uses too, and the size is checked only once the
  // window is shown.
  settings.Restore(second);
  second.Show();
  EXPECT_EQ(second.MainView().size(), QSize(640, 480));
  EXPECT_EQ(second.mainWindow().Zoom, 23);
  EXPECT_EQ(second.designDialog().ChosenDesign, design);
  EXPECT_TRUE(second.inputDialog().ExactMinimum);
  EXPECT_EQ(second.mainWindow().DiagramOnPaper, platform::PictureOnPaper::Tiled);
  EXPECT_EQ(second.mainWindow().RecentFiles.Paths(),
            (std::vector<std::string>{"/data/a.vkf", "/data/b.vkp"}));
  EXPECT_EQ(second.Ui().LastFolders(),
            (std::map<std::string, std::string>{{"vkf", "/data"}, {"picture", "/pictures"}}));
  // The File menu lists them, newest first.
  QMenu* recent = second.MainView().RecentFilesMenu();
  ASSERT_EQ(recent->actions().size(), 2);
  // "&1" numbers the first entry, the ampersand marking its keyboard shortcut in Qt.
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), "&1 /data/a.vkf");
  EXPECT_TRUE(recent->isEnabled());
}

TEST_F(ProgramSettingsTest, ChoosingAVanishedRecentFileRemovesItFromTheMenu) {
  VelkarnProgram program;
  program.mainWindow().RecentFiles.Assign({PathOf("gone.vkf").toStdString()});
  // After Sync the menu holds one entry for the assigned path.
  program.MainView().Sync();
  QMenu* recent = program.MainView().RecentFilesMenu();
  ASSERT_EQ(recent->actions().size(), 1);
  // The message box would wait for an answer: close it as soon as it shows.
  QTimer::singleShot(0, recent, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  recent->actions()[0]->trigger();
  // The vanished file is dropped from the list, the menu is emptied, and an empty menu is
  // disabled.
  EXPECT_TRUE(program.mainWindow().RecentFiles.Paths().empty());
  EXPECT_TRUE(recent->actions().isEmpty());
  EXPECT_FALSE(recent->isEnabled());
}

}  // namespace
}  // namespace velkarn::ui
