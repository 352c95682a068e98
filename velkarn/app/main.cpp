#include <QMessageBox>
#include <exception>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

int main(int argc, char** argv) {
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QStringLiteral("Velkarn"));
    platform::qt::LoadBundledFonts();
    velkarn::ui::VelkarnProgram program;
    app.onException = [&program] {
      program.mainWindow().CriticalErrorHandler();
      program.MainView().Sync();
    };
    program.Show();
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Velkarn"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
