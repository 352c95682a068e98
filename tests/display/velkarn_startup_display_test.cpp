#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <csignal>

#include "tests/display/screen_probe.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

const char kFunctionFile[] =
    "VELKARN\r\nDECIMAL\r\n2\r\n1\r\n3\r\n2\r\n0\r\n2\r\n0\r\nMINIMIZED\r\nx0\r\n-\r\n";

// velkarn as it starts from a file manager: the program, then the file it was given.
class VelkarnStartedWithAFile : public ::testing::Test {
 protected:
  QString WriteFile(const char* name, const char* content) {
    QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    return path;
  }
  void Start(const QString& path) {
    program.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view(), 5000));
    program.OpenFromCommandLine({QStringLiteral("velkarn"), path});
  }
  MainWindowView& view() { return program.MainView(); }
  bool Usable(const char* name) { return view().Action(name)->isEnabled(); }

  QTemporaryDir folder;
  VelkarnProgram program;
};

TEST_F(VelkarnStartedWithAFile, ShowsTheFunctionOfTheFileReadyToRealize) {
  Start(WriteFile("parity.vkf", kFunctionFile));
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return view().windowTitle() == QLatin1String("Velkarn (parity.vkf)"); }, 5000))
      << view().windowTitle().toStdString();
  EXPECT_EQ(program.inputDialog().Document.FunctionText, "x0");
  EXPECT_TRUE(Usable("designRealization"));
  EXPECT_TRUE(Usable("saveFunction"));
  EXPECT_FALSE(Usable("literalEntryButton"));  // entered canonically: changed canonically
  EXPECT_EQ(program.mainWindow().RecentFiles.Paths(),
            std::vector<std::string>{folder.filePath("parity.vkf").toStdString()});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no message
}

TEST_F(VelkarnStartedWithAFile, AnUnreadableFileGivesItsMessageOverTheShownWindow) {
  // The message box runs its own event loop: a timer inside it reads and answers it.
  std::string message;
  bool windowShownUnder = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    message = box->text().toStdString();
    windowShownUnder = view().isVisible();
    box->accept();
  });
  answer.start(20);
  Start(folder.filePath(QStringLiteral("missing.vkf")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !message.empty(); }, 5000));
  EXPECT_EQ(message, "Cannot open the file!      ");
  EXPECT_TRUE(windowShownUnder);
  EXPECT_EQ(view().windowTitle().toStdString(), "Velkarn (Untitled)");
  EXPECT_FALSE(Usable("designRealization"));
  EXPECT_TRUE(Usable("openFunction"));
}

// The program itself, started the way its menu entry starts it, with its settings in a
// folder of the test's own.
TEST_F(VelkarnStartedWithAFile, TheProgramOpensTheFileOnItsCommandLine) {
  const QString file = WriteFile("parity.vkf", kFunctionFile);
  QProcess velkarn;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
  velkarn.setProcessEnvironment(environment);
  velkarn.start(QStringLiteral(VELKARN_PROGRAM), {file});
  ASSERT_TRUE(velkarn.waitForStarted(5000));
  // The window's title as the X server holds it, which a window manager shows.
  auto titleShown = [] {
    QProcess windows;
    windows.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    windows.waitForFinished(5000);
    return windows.readAllStandardOutput().contains("\"Velkarn (parity.vkf)\"");
  };
  EXPECT_TRUE(QTest::qWaitFor(titleShown, 30000));
  velkarn.terminate();
  velkarn.waitForFinished(5000);
}

// A termination request ends the program, even when its parent left the signal blocked
// (a mask that a program inherits): the program does not keep running unseen.
TEST_F(VelkarnStartedWithAFile, TheProgramEndsOnSigterm) {
  QProcess velkarn;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
  velkarn.setProcessEnvironment(environment);
  velkarn.setChildProcessModifier([] {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
  });
  velkarn.start(QStringLiteral(VELKARN_PROGRAM), {});
  ASSERT_TRUE(velkarn.waitForStarted(5000));
  auto titleShown = [] {
    QProcess windows;
    windows.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    windows.waitForFinished(5000);
    return windows.readAllStandardOutput().contains("\"Velkarn (Untitled)\"");
  };
  ASSERT_TRUE(QTest::qWaitFor(titleShown, 30000));
  velkarn.terminate();
  const bool ended = velkarn.waitForFinished(30000);
  EXPECT_TRUE(ended);
  if (!ended) velkarn.kill();
  velkarn.waitForFinished(5000);
}

// --help prints the usage and ends, without a window (and without a display); the
// About box shows the version that --version prints.
TEST(VelkarnCommandLine, HelpAndVersionNeedNoWindow) {
  QProcess velkarn;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  velkarn.setProcessEnvironment(environment);
  velkarn.start(QStringLiteral(VELKARN_PROGRAM), {QStringLiteral("--help")});
  ASSERT_TRUE(velkarn.waitForFinished(30000));
  EXPECT_EQ(velkarn.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(velkarn.exitCode(), 0);
  EXPECT_TRUE(velkarn.readAllStandardOutput().startsWith("Usage: velkarn [FILE]\n"));

  velkarn.start(QStringLiteral(VELKARN_PROGRAM), {QStringLiteral("--version")});
  ASSERT_TRUE(velkarn.waitForFinished(30000));
  const QString printed = QString::fromUtf8(velkarn.readAllStandardOutput()).trimmed();
  ASSERT_TRUE(printed.startsWith(QStringLiteral("velkarn ")));
  VelkarnProgram program;
  EXPECT_EQ(program.Parts().aboutBox.Version, "Version " + printed.mid(8).toStdString());
}

}  // namespace
}  // namespace velkarn::ui
