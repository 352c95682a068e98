#include "rovelin/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rovelin::ui {

bool InstallPolishQtTexts(QCoreApplication& application) {
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  QLocale::setDefault(polish);
  auto* translator = new QTranslator(&application);
  // "qt_pl" gathers the catalogues of every Qt module, qtbase's among them.
  if (!translator->load(polish, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace rovelin::ui
