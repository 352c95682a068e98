/*
 * Checks how the shown language is picked from the user's choice, the locale and the program's
 * original language. Also checks how the choice is stored as a setting, and how the language menu
 * keeps one entry checked and reports changes.
 */
#include "platform/qt/program_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "platform/qt/language_menu.h"

namespace platform::qt {
namespace {

TEST(ProgramLanguageTest, SystemFollowsThePolishAndEnglishLocalesAndOtherwiseTheOriginal) {
  // Under System, a Polish or English locale decides. Any other locale, C included, falls back to
  // the original language, so de_DE with a Polish original shows Polish.
  const struct {
    const char* locale;
    QLocale::Language original;
    QLocale::Language shown;
  } cases[] = {
      {"pl_PL", QLocale::English, QLocale::Polish}, {"pl_PL", QLocale::Polish, QLocale::Polish},
      {"en_US", QLocale::Polish, QLocale::English}, {"en_GB", QLocale::English, QLocale::English},
      {"C", QLocale::English, QLocale::English},    {"C", QLocale::Polish, QLocale::Polish},
      {"de_DE", QLocale::Polish, QLocale::Polish},  {"fr_FR", QLocale::English, QLocale::English},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownLanguage(LanguageChoice::System, QLocale(QLatin1String(c.locale)), c.original),
              c.shown)
        << c.locale;
  }
}

TEST(ProgramLanguageTest, AChosenLanguageIsShownUnderAnyLocale) {
  // An explicit choice overrides both the locale and the original language.
  for (const char* locale : {"C", "pl_PL", "en_US", "de_DE"}) {
    EXPECT_EQ(
        ShownLanguage(LanguageChoice::Polish, QLocale(QLatin1String(locale)), QLocale::English),
        QLocale::Polish);
    EXPECT_EQ(
        ShownLanguage(LanguageChoice::English, QLocale(QLatin1String(locale)), QLocale::Polish),
        QLocale::English);
  }
}

TEST(ProgramLanguageTest, TheSettingNamesTheChoiceAndAnythingElseIsSystem) {
  for (LanguageChoice choice :
       {LanguageChoice::System, LanguageChoice::English, LanguageChoice::Polish})
    EXPECT_EQ(LanguageFromSetting(LanguageSetting(choice)), choice);
  EXPECT_EQ(LanguageSetting(LanguageChoice::Polish), QStringLiteral("pl"));
  // Unknown or empty setting text reads as System rather than as a named language.
  EXPECT_EQ(LanguageFromSetting(QStringLiteral("Klingon")), LanguageChoice::System);
  EXPECT_EQ(LanguageFromSetting(QString()), LanguageChoice::System);
}

TEST(LanguageMenuTest, ChecksOneEntryAndTellsOnlyAChange) {
  LanguageMenu menu(QStringLiteral("&Language"), QStringLiteral("System"), nullptr);
  std::vector<LanguageChoice> told;
  menu.chosen = [&told](LanguageChoice choice) { told.push_back(choice); };
  EXPECT_EQ(menu.Entry(LanguageChoice::Polish)->text(), QStringLiteral("Polski"));
  EXPECT_EQ(menu.Entry(LanguageChoice::English)->text(), QStringLiteral("English"));
  EXPECT_TRUE(menu.Entry(LanguageChoice::System)->isChecked());

  // SetChoice moves the check without calling `chosen`; only a triggered entry reports.
  menu.SetChoice(LanguageChoice::English);
  EXPECT_TRUE(told.empty());
  // Triggering the already chosen English entry reports nothing. Polish then reports once and
  // takes the check.
  menu.Entry(LanguageChoice::English)->trigger();
  menu.Entry(LanguageChoice::Polish)->trigger();
  EXPECT_EQ(told, std::vector<LanguageChoice>{LanguageChoice::Polish});
  EXPECT_EQ(menu.Choice(), LanguageChoice::Polish);
  EXPECT_FALSE(menu.Entry(LanguageChoice::English)->isChecked());
}

}  // namespace
}  // namespace platform::qt
