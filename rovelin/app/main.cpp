#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "rovelin/core/texts.h"
#include "rovelin/ui/main_window_view.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("rovelin " VR_VERSION);
    return 0;
  }
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QString::fromUtf8(rovelin::texts::WindowTitle));
    QApplication::setDesktopFileName(QStringLiteral("rovelin"));  // the menu entry's icon
    platform::qt::LoadBundledFonts();
    rovelin::ui::MainWindowView window;
    app.onException = [&window] {
      QMessageBox::critical(&window, QString::fromUtf8(rovelin::texts::ErrorCaption),
                            QString::fromUtf8(rovelin::texts::UnexpectedError));
      window.Refresh();
    };
    window.show();
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString::fromUtf8(rovelin::texts::WindowTitle),
                          QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
