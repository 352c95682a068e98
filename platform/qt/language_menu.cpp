/*
 * LanguageMenu builds three checkable entries in one exclusive group. Each entry's trigger records
 * the choice and tells `chosen`. SetChoice checks an entry without telling anyone.
 */
#include "platform/qt/language_menu.h"

#include <QActionGroup>

namespace platform::qt {

LanguageMenu::LanguageMenu(const QString& title, const QString& systemEntry, QWidget* parent)
    : QMenu(title, parent) {
  setObjectName(QStringLiteral("languageMenu"));
  // A QActionGroup is exclusive by default, so checking one entry unchecks the others.
  auto* group = new QActionGroup(this);
  const struct {
    LanguageChoice choice;
    QString caption;
    const char* name;
  } entries[] = {{LanguageChoice::System, systemEntry, "languageSystem"},
                 {LanguageChoice::English, QStringLiteral("English"), "languageEnglish"},
                 {LanguageChoice::Polish, QStringLiteral("Polski"), "languagePolish"}};
  for (const auto& entry : entries) {
    QAction* action = addAction(entry.caption);
    action->setObjectName(QLatin1String(entry.name));
    action->setCheckable(true);
    group->addAction(action);
    // Indexed by the enum's value (System 0, English 1, Polish 2), which is why entries_ has three
    // slots.
    entries_[static_cast<int>(entry.choice)] = action;
    connect(action, &QAction::triggered, this, [this, choice = entry.choice] {
      // Picking the entry already chosen tells no one.
      if (choice == choice_) return;
      choice_ = choice;
      if (chosen) chosen(choice);
    });
  }
  // The menu starts at System; a caller shows a saved setting through SetChoice afterwards.
  SetChoice(LanguageChoice::System);
}

void LanguageMenu::SetChoice(LanguageChoice choice) {
  choice_ = choice;
  Entry(choice)->setChecked(true);
}

QAction* LanguageMenu::Entry(LanguageChoice choice) const {
  return entries_[static_cast<int>(choice)];
}

}  // namespace platform::qt
