#include <QMessageBox>
#include <exception>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "rovelin/core/texts.h"
#include "rovelin/ui/main_window_view.h"

int main(int argc, char** argv) {
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QString::fromUtf8(rovelin::texts::WindowTitle));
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
