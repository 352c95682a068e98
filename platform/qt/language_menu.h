#pragma once

#include <QMenu>
#include <functional>

#include "platform/qt/program_language.h"

class QAction;

namespace platform::qt {

// The Language menu: the system's language and the two the programs speak, the choice
// checked. The language names stay in their own language; the caller gives the menu's
// title and the "System" entry in its own texts.
class LanguageMenu : public QMenu {
 public:
  LanguageMenu(const QString& title, const QString& systemEntry, QWidget* parent);

  LanguageChoice Choice() const { return choice_; }
  // Checks the entry of a choice without telling `chosen`.
  void SetChoice(LanguageChoice choice);
  QAction* Entry(LanguageChoice choice) const;

  // Told when the user picks another entry.
  std::function<void(LanguageChoice)> chosen;

 private:
  LanguageChoice choice_ = LanguageChoice::System;
  QAction* entries_[3] = {};
};

}  // namespace platform::qt
