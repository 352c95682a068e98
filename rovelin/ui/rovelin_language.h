#pragma once

#include <QString>

#include "platform/qt/program_language.h"

class QCoreApplication;

namespace rovelin::ui {

// rovelin is written in Polish; its translations are :/i18n/rovelin_<code>.qm.
inline platform::qt::ProgramTexts RovelinTexts() {
  return {QLocale::Polish, QStringLiteral("rovelin")};
}

// The language chosen in the settings file (INI), System when it names none.
platform::qt::LanguageChoice ReadLanguageChoice(const QString& settingsFile);

// Installs the texts of the language shown for the choice: the program's, Qt's own (file
// dialogs, the overwrite question, message box buttons) and the locale's number formats.
// False when a translation could not be loaded.
bool InstallRovelinLanguage(QCoreApplication& application, platform::qt::LanguageChoice choice);

}  // namespace rovelin::ui
