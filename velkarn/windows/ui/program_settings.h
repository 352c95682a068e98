#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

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

  bool operator==(const StoredSettings&) const = default;
};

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
