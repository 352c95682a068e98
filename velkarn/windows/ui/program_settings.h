#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "platform/ports/printer.h"
#include "platform/qt/program_language.h"
#include "velkarn/engine/design.h"

namespace velkarn::ui {

class VelkarnProgram;

// What velkarn keeps between runs.
struct StoredSettings {
  QByteArray windowGeometry;                       // empty: centred at its first size
  std::map<std::string, std::string> lastFolders;  // by file dialog kind (see QtUi)
  int zoom = 17;
  Design design;              // the design dialog's starting choice
  bool exactMinimum = false;  // the input dialog's "Exact minimum"
  std::vector<std::string> recentFiles;
  platform::qt::LanguageChoice language = platform::qt::LanguageChoice::System;
  // The print setup's choice for a diagram larger than its page.
  platform::PictureOnPaper diagramOnPaper = platform::PictureOnPaper::Scaled;

  bool operator==(const StoredSettings&) const = default;
};

// velkarn is written in English; its translations are :/i18n/velkarn_<code>.qm.
inline platform::qt::ProgramTexts VelkarnTexts() {
  return {QLocale::English, QStringLiteral("velkarn")};
}

// The settings file: INI text in the user's configuration folder. A missing or unreadable
// file gives the defaults, and so does each value that is out of its range.
class ProgramSettings {
 public:
  explicit ProgramSettings(QString path) : path_(std::move(path)) {}
  // <configuration folder>/velkarn/velkarn.ini
  static QString DefaultPath();

  StoredSettings Read() const;
  // False when the file could not be written.
  bool Write(const StoredSettings& settings) const;

  // Reads the file into the program's windows, before the main window shows.
  void Restore(VelkarnProgram& program) const;
  // Writes what the program's windows hold now.
  bool Store(VelkarnProgram& program) const;

 private:
  QString path_;
};

}  // namespace velkarn::ui
