/*
 * Drives the Rovelin main window on a real X display and checks what the screen shows. A fixture
 * builds a MainWindowView whose settings file sits in a fresh temporary folder, installs the
 * Polish language once for the suite, and shows the window before each test. Tests set fields or
 * press keys, and answer the dialogs that open with WhenModalAppears, scheduled before the key
 * that opens them. They then poll with Soon until widgets, colours or files reach the expected
 * state. Two further tests start the built program as a separate process, to check its --help text
 * per locale and that a data file named on its command line is drawn on screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "rovelin/ui/colours.h"
#include "rovelin/ui/main_window_view.h"
#include "rovelin/ui/rovelin_language.h"
#include "tests/display/screen_probe.h"

namespace rovelin::ui {
namespace {

using display_test::Near;
using display_test::ScreenPixel;
using display_test::Soon;

struct RovelinOnScreen : ::testing::Test {
  QTemporaryDir folder;
  // Members are built in declaration order, so the temporary folder exists before the window is
  // given a settings path inside it, and each test starts from an unused settings file.
  MainWindowView window{folder.filePath(QStringLiteral("rovelin.ini"))};

  static void SetUpTestSuite() {
    // The static makes the install run once per process, and the result is asserted so that a
    // missing translation fails the suite at once.
    static const bool polish =
        InstallRovelinLanguage(*QCoreApplication::instance(), platform::qt::LanguageChoice::Polish);
    ASSERT_TRUE(polish) << "Qt's Polish translations are missing (qt6-translations-l10n)";
  }
  // The assertion ends the test early when the window is never exposed and active, since key
  // shortcuts would otherwise reach nothing.
  void SetUp() override { ASSERT_TRUE(display_test::ShowAndWaitExposed(window)); }

  // Writes the bytes to a file in the test's temporary folder and returns its full path, which
  // tests later compare with window titles and messages.
  QString Write(const QString& name, const QByteArray& text) {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.fileName();
  }

  // Throws with the object name rather than returning null, so a missing button fails the test
  // under its name instead of crashing on a null pointer.
  QToolButton* Button(const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    if (!button) throw std::runtime_error(name);
    return button;
  }
};

TEST_F(RovelinOnScreen, TheWindowStartsWithItsToolBarAndAnEmptyTableArea) {
  EXPECT_EQ(window.windowTitle(), "Rovelin");
  QToolBar* bar = window.findChild<QToolBar*>("PresentationBar");
  ASSERT_TRUE(bar->isVisible());
  // The bar must be at least as tall as its 36 by 36 buttons.
  EXPECT_GE(bar->height(), 36);
  QToolButton* create = Button("CreateTableButton");
  EXPECT_TRUE(create->isVisible());
  EXPECT_EQ(create->size(), QSize(36, 36));
  // No table exists until one is created or opened.
  EXPECT_EQ(window.Table(), nullptr);
}

// Returns the first top-level widget whose title matches exactly, or null; used to find windows
// the program opens by itself, such as the help.
QWidget* TopLevel(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title) return w;
  return nullptr;
}

// A cell's own colour shows in its lower right corner, outside the check-box frame.
QColor CellColour(QWidget* cell) { return ScreenPixel(*cell, QPoint(25, 25)); }

TEST_F(RovelinOnScreen, ANewTableShowsAtOnceAndItsCellsAnswerClicks) {
  window.Window().variablesField.Set(4);
  window.Window().onesRowsField.Set(3);
  window.Window().zerosRowsField.Set(3);
  // Refresh carries the field values into the view before the button reads them.
  window.Refresh();
  QTest::mouseClick(Button("CreateTableButton"), Qt::LeftButton);
  TableView* table = window.Table();
  ASSERT_NE(table, nullptr);
  // Four columns, three ones rows and three zeros rows: the last zeros row ends at
  // 30 * 2 + 100 + 60 + 29 pixels, the value fields at 30 * 4 + 45 + 34.
  ASSERT_TRUE(Soon([&] { return table->isVisible(); }));
  EXPECT_GE(table->height(), 249);
  EXPECT_GE(table->width(), 199);
  QWidget* firstOnes = table->OnesCells()[0];
  QWidget* lastZeros = table->ZerosCells().back();
  EXPECT_TRUE(firstOnes->isVisible());
  EXPECT_TRUE(lastZeros->isVisible());
  // Polled, because the cell's colour reaches the screen some time after the table is shown.
  ASSERT_TRUE(Soon([&] { return Near(CellColour(firstOnes), QColor(68, 119, 255)); }));
  ASSERT_TRUE(Soon([&] { return Near(CellColour(lastZeros), QColor(0, 255, 0)); }));

  // The first click on a cell toggles it.
  QTest::mouseClick(firstOnes, Qt::LeftButton, {}, QPoint(14, 14));
  // The tests here expect cells to weigh 8, 4, 2 and 1 from the left for four variables, so
  // checking the first ones cell makes its row's value 8.
  EXPECT_EQ(table->OnesFields()[0]->text(), "8");
  EXPECT_TRUE(table->OnesFields()[0]->isVisible());
}

TEST_F(RovelinOnScreen, TheKeyboardOpensSavesHelpsAndQuitsWithQtsDialogsInPolish) {
  // Six CRLF lines make this file 32 bytes: four lines of five bytes and two of six. The save
  // below is checked against that size.
  const QString data = Write("dane.txt", "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");
  bool opened = false;
  // The answer is scheduled before Ctrl+O because the open command stays inside the dialog's event
  // loop until the dialog closes.
  display_test::WhenModalAppears<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Otwórz");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    EXPECT_EQ(dialog->findChild<QLabel*>("fileNameLabel")->text().remove('&').toStdString(),
              "Nazwa pliku:");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setText(data);
    // Return accepts the dialog with the typed path, which opens the file.
    QTest::keyClick(name, Qt::Key_Return);
    opened = true;
  });
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(Soon([&] { return opened; }));
  ASSERT_TRUE(Soon([&] { return window.Table() && window.Table()->isVisible(); }));
  // An opened file's full path follows the program name in the title.
  EXPECT_EQ(window.windowTitle(), "Rovelin - " + data);
  // By the sum in the table test above, two ones rows and one zeros row need 30 + 100 + 29 = 159
  // pixels.
  EXPECT_GE(window.Table()->height(), 30 + 100 + 29);
  ASSERT_TRUE(
      Soon([&] { return Near(CellColour(window.Table()->OnesCells()[1]), QColor(68, 119, 255)); }));
  // The row value 5 is 4 + 1, so cell 1, which weighs 4, is checked.
  EXPECT_TRUE(window.Table()->OnesCells()[1]->Checked());

  // Saving over the file asks in Polish first.
  bool asked = false;
  display_test::WhenModalAppears<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Zapisz jako");
    // The overwrite question opens while the file dialog is still handling Return, so its answer
    // is scheduled inside the file dialog's answer, before the key.
    display_test::WhenModalAppears<QMessageBox>([&](QMessageBox* question) {
      EXPECT_TRUE(question->text().contains("już istnieje")) << question->text().toStdString();
      EXPECT_EQ(question->button(QMessageBox::Yes)->text().remove('&'), "Tak");
      QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
      asked = true;
    });
    // No name is typed: the dialog is expected to offer the opened file, whose existence raises
    // the question.
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  // Emptying the file while keeping it lets the size check below prove that the save wrote it
  // again.
  QFile(data).resize(0);
  // Xvfb has no window manager to give the focus back when a dialog closes.
  ASSERT_TRUE(display_test::ShowAndWaitExposed(window));
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Soon([&] { return asked; }));
  // 32 bytes is the opened file's own size, so the saved table matches the one that was read.
  ASSERT_TRUE(Soon([&] { return QFileInfo(data).size() == 32; }));

  // F1 opens the help; Ctrl+Q closes the window.
  ASSERT_TRUE(display_test::ShowAndWaitExposed(window));
  QTest::keyClick(&window, Qt::Key_F1);
  QWidget* help = nullptr;
  ASSERT_TRUE(
      Soon([&] { return (help = TopLevel("Rovelin - Pomoc")) != nullptr && help->isVisible(); }));
  EXPECT_GE(help->width(), 400);
  help->close();
  ASSERT_TRUE(display_test::ShowAndWaitExposed(window));
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  ASSERT_TRUE(Soon([&] { return !window.isVisible(); }));
}

TEST_F(RovelinOnScreen, CellsAreReachedWithTabAndTheArrowKeysAndSpaceTogglesThem) {
  window.Window().variablesField.Set(3);
  window.Window().onesRowsField.Set(2);
  window.Window().zerosRowsField.Set(1);
  window.Refresh();
  // With three variables each row has three cells.
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(Soon([&] { return window.Table() && window.Table()->isVisible(); }));
  TableView* table = window.Table();
  // Tab walks the cells of a row, then its value field.
  table->OnesCells()[0]->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Soon([&] { return table->OnesCells()[0]->hasFocus(); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), table->OnesCells()[1]);
  // From cell 1 of the first ones row, Tab reaches cell 2 and then the row's value field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), table->OnesFields()[0]);
  // The arrows move along a row and down into the zeros rows.
  table->OnesCells()[1]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), table->OnesCells()[2]);
  // From the first ones row, one Down reaches the second ones row and the next reaches the only
  // zeros row, keeping column 2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), table->ZerosCells()[2]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // The last of three cells weighs 1.
  EXPECT_EQ(table->ZerosFields()[0]->text(), "1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  // Up returns to the last ones row and Left moves to column 1, whose weight among three cells is
  // 2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(table->OnesFields()[1]->text(), "2");
  // The focused cell shows a dotted frame: dark pixels inside its edge.
  QWidget* focused = QApplication::focusWidget();
  // A lightness below 80 one pixel inside the left edge, halfway down, tells the focus frame from
  // the cell's own colour.
  ASSERT_TRUE(Soon([&] { return ScreenPixel(*focused, QPoint(1, 14)).lightness() < 80; }));
}

TEST_F(RovelinOnScreen, ABrokenFileAndAVanishedRecentFileAreRefusedInPolishAndTheTableStays) {
  const QString good = Write("dobry.txt", "n-3\r\n1-1\r\n0-1\r\n1:5\r\n0:2\r\n");
  const QString broken = Write("zly.txt", "n-4\r\n1-1\r\n0-1\r\n1:99\r\n0:3\r\n");
  window.Window().OpenFile(good.toStdString());
  window.Refresh();
  ASSERT_TRUE(Soon([&] { return window.Table() && window.Table()->isVisible(); }));
  TableView* table = window.Table();

  QString shown, caption;
  // The error box is answered from within its own event loop. OpenFile or Refresh returns only
  // after it closes, so its caption and text are checked right after, without waiting.
  display_test::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
    shown = box->text();
    caption = box->windowTitle();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    QTest::keyClick(box, Qt::Key_Return);
  });
  window.Window().OpenFile(broken.toStdString());
  window.Refresh();
  EXPECT_EQ(caption.toStdString(), "Błąd");
  EXPECT_EQ(shown.toStdString(),
            "Plik nie jest plikiem danych programu Rovelin.\nW linii 4 oczekiwano „1:” i wartości "
            "wiersza jedynkowego od 0 do 15, a znaleziono „1:99”.\nTabela na ekranie pozostaje "
            "bez zmian.");
  // The same table object stays, since a refused file replaces nothing.
  EXPECT_EQ(window.Table(), table);
  EXPECT_EQ(window.windowTitle(), "Rovelin - " + good);

  // The recent files list the good file; once it is gone, choosing it says so.
  QFile::remove(good);
  // Brings the focus back to the window before the recent files menu is opened.
  ASSERT_TRUE(display_test::ShowAndWaitExposed(window));
  QStringList entries;
  // The menu runs as a pop-up: its entries are recorded, the answer to the coming message is
  // scheduled, and only then is the first entry triggered.
  display_test::WhenModalAppears<QMenu>([&](QMenu* menu) {
    for (QAction* entry : menu->actions()) entries << entry->text();
    display_test::WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    menu->actions().first()->trigger();
    menu->close();
  });
  QTest::mouseClick(window.findChild<QToolButton*>("RecentFilesButton"), Qt::LeftButton);
  // Waits until the text kept from the broken file's message has been replaced by the new one.
  ASSERT_TRUE(Soon([&] { return !shown.startsWith("Plik nie"); }));
  // Each entry carries its number as an accelerator, then two spaces, then the path.
  EXPECT_EQ(entries, QStringList{"&1  " + good});
  EXPECT_EQ(shown.toStdString(), "Plik „" + good.toStdString() +
                                     "” już nie istnieje. Usunięto go z listy ostatnio "
                                     "otwieranych plików.");
  // The vanished file is dropped, which leaves the list empty.
  EXPECT_TRUE(window.Window().recentFiles.Paths().empty());
  EXPECT_EQ(window.Table(), table);
}

// "rovelin --help" speaks the window's language where one is chosen, and English, as it
// always has, without one.
TEST(RovelinProgram, HelpIsInTheLanguageOfTheLocaleOrTheChoice) {
  const QString english =
      "Usage: rovelin [FILE]\n"
      "Teaches the ones-and-zeros table method of prime implicants.\n"
      "FILE, when given, is a data file (.txt) to open.\n"
      "\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n";
  const QString polish =
      "Użycie: rovelin [PLIK]\n"
      "Uczy wyznaczania implikantów prostych metodą tablicy wierszy jedynkowych i zerowych.\n"
      "PLIK, jeśli jest podany, to plik danych (.txt) do otwarcia.\n"
      "\n"
      "  --help     wypisuje tę pomoc i kończy działanie\n"
      "  --version  wypisuje wersję programu i kończy działanie\n";
  struct Case {
    const char* locale;
    const char* choice;  // in the settings; none when empty
    // Refers to the strings above, which outlive the loop.
    const QString& help;
  };
  // A saved choice wins over the locale either way. Without one, the Polish locale gives Polish,
  // while C and the British locale give English.
  const Case cases[] = {{"C", "", english},
                        {"en_GB.UTF-8", "", english},
                        {"pl_PL.UTF-8", "", polish},
                        {"C", "pl", polish},
                        {"pl_PL.UTF-8", "en", english}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.choice);
    QTemporaryDir home;
    // An empty choice writes no settings file.
    if (*c.choice) {
      QDir(home.path()).mkpath(QStringLiteral("rovelin"));
      QFile settings(home.filePath(QStringLiteral("rovelin/rovelin.ini")));
      ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
      settings.write(QByteArray("[language]\nchoice=") + c.choice + "\n");
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // These are removed so that only LC_ALL sets the language the child sees, whatever the test
    // machine's environment holds.
    for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"}) environment.remove(name);
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ROVELIN_PROGRAM), {QStringLiteral("--help")});
    // Waits at most 30 seconds for --help to print and exit.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), c.help);
  }
}

// The real program, started as a file manager starts it for a data file: the table
// shows on screen at once, and its settings go where XDG_CONFIG_HOME says.
TEST(RovelinProgram, OpensTheDataFileNamedOnItsCommandLine) {
  QTemporaryDir home;
  const QString data = home.filePath(QStringLiteral("dane.txt"));
  {
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six variables, three ones rows and two zeros rows.
    file.write("n-6\r\n1-3\r\n0-2\r\n1:5\r\n1:12\r\n1:40\r\n0:15\r\n0:63\r\n");
  }
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Settings go under the temporary folder, away from the user's real configuration.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ROVELIN_PROGRAM), {data});
  // Only the start is awaited; the program keeps running until it is terminated below.
  ASSERT_TRUE(program.waitForStarted());
  // Three ones rows of six cells in ones blue, two zeros rows in lime.
  auto count = [](const QImage& screen, QColor colour) {
    int n = 0;
    for (int y = 0; y < screen.height(); y += 3)
      for (int x = 0; x < screen.width(); x += 3)
        if (screen.pixelColor(x, y) == colour) ++n;
    return n;
  };
  QImage screen;
  const bool shown = Soon(
      [&] {
        // Grabs the whole screen, since the test holds no widget of the child program.
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // 18 and 12 are the ones and zeros cells, three and two rows of six; each cell must add
        // over 40 samples on average.
        return count(screen, QColor(68, 119, 255)) > 18 * 40 &&
               count(screen, QColor(0, 255, 0)) > 12 * 40;
      },
      30000);
  // The child is stopped before the assertion, which would otherwise return and leave it running.
  program.terminate();
  program.waitForFinished();
  ASSERT_TRUE(shown) << "no table on screen";
}

}  // namespace
}  // namespace rovelin::ui
