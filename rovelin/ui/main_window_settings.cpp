// The window's settings: its geometry and splitters, the file dialogs' folder, the
// recent files, the tempo, the table's dimensions and the language. A value that is missing, of the
// wrong kind or out of its range keeps the default, so a corrupt file starts the window
// as a missing one does.
#include <QDir>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>

#include "platform/qt/language_menu.h"
#include "platform/qt/qt_ui.h"
#include "rovelin/ui/main_window_view.h"

namespace rovelin::ui {

namespace {

// Sets value only when the stored entry converts to an int that lies within low..high inclusive.
// Otherwise value keeps what the caller put there: a stored tempo of 45 against the range 0..30,
// or text that toInt cannot read, leaves sliderPosition unchanged.
void ReadNumber(const QSettings& settings, const QString& key, int low, int high, int& value) {
  bool ok = false;
  const int read = settings.value(key).toInt(&ok);
  if (ok && read >= low && read <= high) value = read;
}

// The bounds are the field's own minValue and maxValue, so a stored count that the spin box could
// not show is ignored.
void ReadField(const QSettings& settings, const QString& key, SpinField& field) {
  ReadNumber(settings, key, field.minValue, field.maxValue, field.value);
}

}  // namespace

// Only the path is used. The INI, user-scope QSettings object is built just to learn where that
// file lives.
QString MainWindowView::DefaultSettingsFile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rovelin"),
                   QStringLiteral("rovelin"))
      .fileName();
}

// Returns whether the window geometry was restored; the constructor centres the window when it is
// false. An empty path or a status other than NoError returns false before anything is read, so
// every default stays.
bool MainWindowView::RestoreSettings() {
  if (settingsFile_.isEmpty()) return false;
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return false;
  const bool placed =
      restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
  // Empty or unreadable splitter state leaves the sizes set in BuildClientArea.
  tableSplitter_->restoreState(
      settings.value(QStringLiteral("window/tableSplitter")).toByteArray());
  panelSplitter_->restoreState(
      settings.value(QStringLiteral("window/panelSplitter")).toByteArray());

  const QString folder = settings.value(QStringLiteral("files/lastFolder")).toString();
  // A folder that no longer exists is dropped, and the last folder keeps its default.
  if (!folder.isEmpty() && QDir(folder).exists())
    window_.lastFolder = platform::qt::FromQString(folder);
  std::vector<std::string> recent;
  for (const QString& path : settings.value(QStringLiteral("files/recent")).toStringList())
    recent.push_back(platform::qt::FromQString(path));
  // The stored list replaces the recent files as a whole.
  window_.recentFiles.Assign(recent);

  // The range 0..30 is the same as the tempo slider's range.
  ReadNumber(settings, QStringLiteral("run/tempo"), 0, 30, window_.sliderPosition);
  ReadField(settings, QStringLiteral("table/columns"), window_.variablesField);
  ReadField(settings, QStringLiteral("table/onesRows"), window_.onesRowsField);
  ReadField(settings, QStringLiteral("table/zerosRows"), window_.zerosRowsField);
  return placed;
}

void MainWindowView::SaveSettings() {
  if (settingsFile_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  // Everything is cleared first, so keys that are no longer written do not linger in the file.
  settings.clear();
  settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
  settings.setValue(QStringLiteral("window/tableSplitter"), tableSplitter_->saveState());
  settings.setValue(QStringLiteral("window/panelSplitter"), panelSplitter_->saveState());
  settings.setValue(QStringLiteral("files/lastFolder"),
                    platform::qt::ToQString(window_.lastFolder));
  QStringList recent;
  for (const std::string& path : window_.recentFiles.Paths())
    recent << platform::qt::ToQString(path);
  settings.setValue(QStringLiteral("files/recent"), recent);
  settings.setValue(QStringLiteral("run/tempo"), window_.sliderPosition);
  settings.setValue(QStringLiteral("table/columns"), window_.variablesField.value);
  settings.setValue(QStringLiteral("table/onesRows"), window_.onesRowsField.value);
  settings.setValue(QStringLiteral("table/zerosRows"), window_.zerosRowsField.value);
  // The language choice is written here, but it is not read by RestoreSettings.
  settings.setValue(QStringLiteral("language/choice"),
                    platform::qt::LanguageSetting(languageMenu_->Choice()));
  // Writes at once, because this runs from closeEvent just before the window closes.
  settings.sync();
}

}  // namespace rovelin::ui
