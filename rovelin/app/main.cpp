#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/qt/bundled_fonts.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_ui.h"
#include "rovelin/core/texts.h"
#include "rovelin/ui/main_window_view.h"
#include "rovelin/ui/rovelin_language.h"

namespace {

// The help in the language the window would show, except that without a Polish locale or
// choice it stays English, as the program has always answered on a terminal.
QByteArray Usage() {
  const platform::qt::LanguageChoice choice =
      rovelin::ui::ReadLanguageChoice(rovelin::ui::MainWindowView::DefaultSettingsFile());
  const QLocale::Language language =
      platform::qt::ShownLanguage(choice, QLocale::system(), QLocale::English);
  return platform::qt::TranslateInto(language, rovelin::ui::RovelinTexts(), "rovelin::texts",
                                     rovelin::texts::Usage)
      .toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they work without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("rovelin " VR_VERSION);
    return 0;
  }
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::puts(Usage().constData());
    return 0;
  }
  platform::qt::GuardedApplication app(argc, argv);
  try {
    QApplication::setApplicationName(QString::fromUtf8(rovelin::texts::WindowTitle));
    QApplication::setDesktopFileName(QStringLiteral(VR_DESKTOP_ID));  // the menu entry's icon
    platform::qt::LoadBundledFonts();
    const QString settingsFile = rovelin::ui::MainWindowView::DefaultSettingsFile();
    // The texts are chosen before the window is built.
    rovelin::ui::InstallRovelinLanguage(app, rovelin::ui::ReadLanguageChoice(settingsFile));
    rovelin::ui::MainWindowView window(settingsFile);
    app.onException = [&window] {
      QMessageBox::critical(
          &window, QCoreApplication::translate("rovelin::texts", rovelin::texts::ErrorCaption),
          QCoreApplication::translate("rovelin::texts", rovelin::texts::UnexpectedError));
      window.Refresh();
    };
    window.show();
    // A data file named on the command line (a double click in a file manager) opens at once.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 2 && !arguments[1].startsWith(QLatin1Char('-'))) {
      window.Window().OpenNamedFile(platform::qt::FromQString(arguments[1]));
      window.Refresh();
    }
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString::fromUtf8(rovelin::texts::WindowTitle),
                          QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
