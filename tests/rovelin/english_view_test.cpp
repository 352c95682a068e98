// rovelin in English: the window, a message box, a file dialog and a run's commentary, as an
// English-speaking student sees them. Its own program: the translation stays installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "rovelin/ui/main_window_view.h"
#include "rovelin/ui/rovelin_language.h"
#include "tests/support/modal_probes.h"
#include "tests/support/unnamed_controls.h"

namespace rovelin::ui {
namespace {

// Each test builds and shows its own main window. The English translation is installed once for
// the whole suite.
class EnglishRovelinTest : public ::testing::Test {
 protected:
  // Installing the language once for all tests is enough, since this program never switches back
  // to Polish.
  static void SetUpTestSuite() {
    ASSERT_TRUE(InstallRovelinLanguage(*QCoreApplication::instance(),
                                       platform::qt::LanguageChoice::English));
  }
  void SetUp() override { window.show(); }

  // Finds a tool button by its object name. The tests below assume it is found.
  QToolButton* Button(const char* name) {
    return window.findChild<QToolButton*>(QString::fromLatin1(name));
  }
  MainWindowView window;
};

TEST_F(EnglishRovelinTest, TheToolBarsSpeakEnglish) {
  EXPECT_EQ(Button("OpenButton")->toolTip().toStdString(), "Open file (Ctrl+O)");
  EXPECT_EQ(Button("RunAllButton")->toolTip().toStdString(), "Run the algorithm");
  EXPECT_EQ(Button("HintButton")->text().toStdString(), "I don't know the answer");
  EXPECT_EQ(Button("LanguageButton")->text().toStdString(), "Language");
  EXPECT_EQ(window.windowTitle().toStdString(), "Rovelin");
}

TEST_F(EnglishRovelinTest, AMessageBoxHasItsTextCaptionAndButtonInEnglish) {
  // The probe is set up before the click, so it catches the box that the click opens and closes
  // it.
  auto seen = test_support::ReadNextMessageBox(&window, [](QMessageBox* box) { box->accept(); });
  // Running with no table opens the error box that the test checks.
  Button("RunAllButton")->click();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text,
            "No table! Confirm the dimensions of the table or read the data from a file.");
  EXPECT_EQ(seen->caption, "Error");
  EXPECT_EQ(seen->buttons, std::vector<std::string>{"OK"});
}

TEST_F(EnglishRovelinTest, TheFileDialogShowsItsTitleTypesAndButtonsInEnglish) {
  auto seen = test_support::ReadNextFileDialog(&window);
  Button("OpenButton")->click();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->caption, "Open");
  EXPECT_EQ(seen->fileTypes, "Text files (*.txt)");
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Open", "Cancel"}));
}

TEST_F(EnglishRovelinTest, ARunIsCommentedInEnglishAndEveryCellIsNamed) {
  // A table of 3 inputs, 2 ones rows and 1 zeros row is created. The second ones row is then set
  // to 7 and the zeros row to 5.
  window.Window().variablesField.Set(3);
  window.Window().onesRowsField.Set(2);
  window.Window().zerosRowsField.Set(1);
  window.Refresh();
  Button("CreateTableButton")->click();
  QLineEdit* second = window.Table()->OnesFields()[1];
  second->clear();
  QTest::keyClicks(second, QStringLiteral("7"));
  QLineEdit* zeros = window.Table()->ZerosFields()[0];
  zeros->clear();
  QTest::keyClicks(zeros, QStringLiteral("5"));
  Button("RunAllButton")->click();
  // Waits for the run to end, for at most 60000 ms.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Window().presenter.Running(); }, 60000));
  // The commentary is checked line by line, so "The function is:" must stand alone on a line.
  const QStringList lines = window.Commentary()->toPlainText().split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral("The function is:")));
  // The closing lines (the minimal sets, a smaller function) are English too.
  EXPECT_FALSE(window.Commentary()->toPlainText().contains(QStringLiteral("implikant")));
  // With three cells to a row, index 2 is the last cell of the first ones row, the X0 column.
  EXPECT_EQ(window.Table()->OnesCells()[2]->accessibleName().toStdString(),
            "Ones row 1, column X0: 0");
  EXPECT_EQ(window.Table()->OnesFields()[1]->accessibleName().toStdString(), "Value of ones row 2");
  // Every control must have an accessible name. SmartCheckBox is left out of the check.
  EXPECT_EQ(test_support::UnnamedControls(&window, {"rovelin::ui::SmartCheckBox"}),
            std::vector<std::string>{});
  // Two implicants, both chosen.
  ASSERT_EQ(window.Implicants().size(), 2u);
  EXPECT_EQ(window.Implicants()[1]->accessibleName().toStdString(), "Implicant 2: X1, chosen");
}

TEST_F(EnglishRovelinTest, TheTempoAndTheRefusalOfADataFileAreEnglish) {
  // One click on slow-down sets the pause between steps to 0.75 seconds.
  Button("SlowDownButton")->click();
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("TempoPause"))->text().toStdString(),
            "0.75 s");

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:99\r\n0:15\r\n");
  file.close();
  auto seen = test_support::ReadNextMessageBox(&window, [](QMessageBox* box) { box->accept(); });
  window.Window().OpenFile(path.toStdString());
  ASSERT_TRUE(seen->shown);
  // The English refusal puts "\n" between its two sentences.
  EXPECT_EQ(seen->text,
            "The file is not a data file of Rovelin.\nLine 5 should hold “1:” and the value of a "
            "ones row from 0 to 15, but holds “1:99”.");
}

}  // namespace
}  // namespace rovelin::ui
