#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace platform::qt {

// The user's choice in the Language menu, kept in the program's settings.
enum class LanguageChoice { System, English, Polish };

// Settings text of a choice ("system", "en", "pl") and back; anything else is System.
QString LanguageSetting(LanguageChoice choice);
LanguageChoice LanguageFromSetting(const QString& setting);

// The language a program shows its texts in: the chosen one, or for System Polish under a
// pl_* locale and English under en_*; under C, POSIX and any other locale the program's
// own language, so that the texts a program shows without a locale stay as written.
QLocale::Language ShownLanguage(LanguageChoice choice, const QLocale& system,
                                QLocale::Language original);

// A program's texts: the language they are written in and the name of its translations,
// embedded as ":/i18n/<catalogue>_<code>.qm" ("velkarn_pl").
struct ProgramTexts {
  QLocale::Language original;
  QString catalogue;
};

// Installs the program's translation into the language (none for its own language), Qt's
// translation of its dialogs and buttons, and the language's locale for numbers and dates;
// the window logic's texts go through the same translation. Returns false when a
// translation could not be loaded: the texts it would translate stay as written.
bool InstallLanguage(QCoreApplication& application, QLocale::Language language,
                     const ProgramTexts& texts);

// A text of the program translated into a language other than the installed one, for the
// note that the choice takes effect at the next start.
QString TranslateInto(QLocale::Language language, const ProgramTexts& texts, const char* context,
                      const char* source);

}  // namespace platform::qt
