#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/program_settings.h"
#include "velkarn/windows/ui/velkarn_program.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("velkarn " VR_VERSION);
    return 0;
  }
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QStringLiteral("Velkarn"));
    QApplication::setDesktopFileName(QStringLiteral(VR_DESKTOP_ID));  // the menu entry's icon
    platform::qt::LoadBundledFonts();
    velkarn::ui::VelkarnProgram program;
    app.onException = [&program] {
      program.mainWindow().CriticalErrorHandler();
      program.MainView().Sync();
    };
    const velkarn::ui::ProgramSettings settings(velkarn::ui::ProgramSettings::DefaultPath());
    settings.Restore(program);
    program.Show();
    program.OpenFromCommandLine(QApplication::arguments());
    const int status = app.exec();
    settings.Store(program);
    return status;
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Velkarn"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
