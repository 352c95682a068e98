/*
 * Reads the saved language choice and installs the texts of the language it resolves to.
 */
#include "rovelin/ui/rovelin_language.h"

#include <QSettings>

namespace rovelin::ui {

platform::qt::LanguageChoice ReadLanguageChoice(const QString& settingsFile) {
  if (settingsFile.isEmpty()) return platform::qt::LanguageChoice::System;
  const QSettings settings(settingsFile, QSettings::IniFormat);
  return platform::qt::LanguageFromSetting(
      settings.value(QStringLiteral("language/choice")).toString());
}

bool InstallRovelinLanguage(QCoreApplication& application, platform::qt::LanguageChoice choice) {
  // The shown language follows from the choice, the system locale and Polish, the language the
  // program's texts are written in.
  const QLocale::Language language =
      platform::qt::ShownLanguage(choice, QLocale::system(), RovelinTexts().original);
  return platform::qt::InstallLanguage(application, language, RovelinTexts());
}

}  // namespace rovelin::ui
