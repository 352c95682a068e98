#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "rovelin/ui/okno_view.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("rovelin " VR_VERSION);
    return 0;
  }
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QStringLiteral("Rovelin"));
    QApplication::setDesktopFileName(QStringLiteral("rovelin"));  // the menu entry's icon
    platform::qt::LoadBundledFonts();
    rovelin::ui::OknoView okno;
    app.onException = [&okno] {
      QMessageBox::critical(&okno, QStringLiteral("Błąd"),
                            QStringLiteral("Wystąpił nieoczekiwany błąd. Program działa dalej."));
      okno.Odswiez();
    };
    okno.show();
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Rovelin"), QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
