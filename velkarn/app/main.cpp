/*
 * Starts the windowed program. It answers --version and --help without Qt, then creates the
 * guarded application and picks the language from the stored settings. Next it builds the program,
 * restores its settings, opens any file named on the command line and runs the event loop, storing
 * the settings once the loop returns. A std::exception that escapes this start-up or the loop is
 * shown in a message box and gives exit status 1.
 */
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/program_language.h"
#include "platform/qt/termination_signal.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/program_settings.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace {

const char kUsage[] =
    "Usage: velkarn [FILE]\n"
    "Designs switching circuits with multiplexers and demultiplexers.\n"
    "FILE, when given, is a function (.vkf) or project (.vkp) file to open.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit";

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they work without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    // VR_VERSION has to be a string literal, since it is joined to "velkarn " at compile time.
    std::puts("velkarn " VR_VERSION);
    return 0;
  }
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::puts(kUsage);
    return 0;
  }
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QStringLiteral("Velkarn"));
    QApplication::setDesktopFileName(QStringLiteral(VR_DESKTOP_ID));  // the menu entry's icon
    platform::qt::LoadBundledFonts();
    // One settings object serves the language choice, the Restore and the final Store, all on the
    // same file.
    const velkarn::ui::ProgramSettings settings(velkarn::ui::ProgramSettings::DefaultPath());
    // The texts are chosen before the first window is built.
    platform::qt::InstallLanguage(
        app,
        platform::qt::ShownLanguage(settings.Read().language, QLocale::system(),
                                    velkarn::ui::VelkarnTexts().original),
        velkarn::ui::VelkarnTexts());
    velkarn::ui::VelkarnProgram program;
    // A termination request ends the program at once, a running search included.
    platform::qt::OnTerminationSignal(&app, [&program] {
      program.mainWindow().StopRun();
      QApplication::exit(0);
    });
    // An exception caught by the guarded application goes to the main window's error handler, and
    // Sync brings the view up to the state that handler leaves.
    app.onException = [&program] {
      program.mainWindow().CriticalErrorHandler();
      program.MainView().Sync();
    };
    settings.Restore(program);
    program.Show();
    program.OpenFromCommandLine(QApplication::arguments());
    const int status = app.exec();
    // Stored only after exec returns, so the window's last size and choices are what gets written.
    settings.Store(program);
    return status;
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Velkarn"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
