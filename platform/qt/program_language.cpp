/*
 * ShownLanguage resolves the menu choice to a language. InstallLanguage installs Qt's and the
 * program's translators, sets the default locale and routes platform::Translate through
 * QCoreApplication::translate. TranslateInto reads a catalogue without installing it.
 */
#include "platform/qt/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ports/translation.h"

namespace platform::qt {

namespace {

QString LanguageCode(QLocale::Language language) {
  // Every language but Polish uses the English code.
  return language == QLocale::Polish ? QStringLiteral("pl") : QStringLiteral("en");
}

QString CatalogueFile(QLocale::Language language, const ProgramTexts& texts) {
  // Catalogue "velkarn" in Polish gives ":/i18n/velkarn_pl".
  return QStringLiteral(":/i18n/") + texts.catalogue + QLatin1Char('_') + LanguageCode(language);
}

std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation,
                            int count) {
  return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

}  // namespace

// LanguageSetting and LanguageFromSetting round-trip; an unknown or empty setting reads back as
// System.
QString LanguageSetting(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::English:
      return QStringLiteral("en");
    case LanguageChoice::Polish:
      return QStringLiteral("pl");
    case LanguageChoice::System:
      break;
  }
  return QStringLiteral("system");
}

LanguageChoice LanguageFromSetting(const QString& setting) {
  if (setting == QLatin1String("en")) return LanguageChoice::English;
  if (setting == QLatin1String("pl")) return LanguageChoice::Polish;
  return LanguageChoice::System;
}

QLocale::Language ShownLanguage(LanguageChoice choice, const QLocale& system,
                                QLocale::Language original) {
  switch (choice) {
    case LanguageChoice::English:
      return QLocale::English;
    case LanguageChoice::Polish:
      return QLocale::Polish;
    case LanguageChoice::System:
      break;
  }
  const QLocale::Language language = system.language();
  // A German system locale, for example, gives the program's own language.
  return language == QLocale::English || language == QLocale::Polish ? language : original;
}

bool InstallLanguage(QCoreApplication& application, QLocale::Language language,
                     const ProgramTexts& texts) {
  bool loaded = true;
  // English is the C locale's language: numbers show as they do without a locale.
  const QLocale::Language system = QLocale::system().language();
  // The default locale changes only when it differs from the system's. English under the C locale
  // keeps C's number format.
  if (language != system && !(language == QLocale::English && system == QLocale::C))
    QLocale::setDefault(
        QLocale(language, language == QLocale::Polish ? QLocale::Poland : QLocale::UnitedStates));
  if (language == QLocale::Polish) {
    // Parented to the application, the translator lives as long as it does.
    auto* qtTexts = new QTranslator(&application);
    // "qt_pl" gathers the catalogues of every Qt module, qtbase's among them.
    if (qtTexts->load(QLocale(QLocale::Polish), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qtTexts);
    else
      loaded = false;
  }
  // No catalogue is loaded for the language the texts are written in.
  if (language != texts.original) {
    auto* programTexts = new QTranslator(&application);
    if (programTexts->load(CatalogueFile(language, texts)))
      QCoreApplication::installTranslator(programTexts);
    else
      loaded = false;
  }
  // Installed even when a load failed: QCoreApplication::translate returns the source text for
  // anything untranslated.
  platform::InstallTranslation(&TranslateWithQt);
  return loaded;
}

QString TranslateInto(QLocale::Language language, const ProgramTexts& texts, const char* context,
                      const char* source) {
  QTranslator translator;
  // A local translator, so the installed translations are untouched.
  if (language != texts.original && translator.load(CatalogueFile(language, texts))) {
    QString translated = translator.translate(context, source);
    // An empty result means the catalogue has no entry for the text, so the source is returned.
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(source);
}

}  // namespace platform::qt
