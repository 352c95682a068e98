/*
 * Saves and restores the program's preferences in an INI file through QSettings. Store() gathers
 * values from the main view, the window logic and the dialogs into a StoredSettings, and Write()
 * replaces the file's whole content with them. Read() does the reverse, and Restore() hands each
 * value back to its owner, then syncs the main view. Each integer read here is range-checked, so a
 * missing, hand-edited or foreign value falls back to a default and never reaches the program.
 */
#include "velkarn/windows/ui/program_settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "platform/qt/language_menu.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {

namespace {

using platform::qt::FromQString;
using platform::qt::ToQString;

// The number stored under the key, or the fallback when it is missing, not a number or
// outside min..max.
int ReadInt(const QSettings& file, const char* key, int fallback, int min, int max) {
  // toInt sets ok to false for a missing or non-numeric value.
  bool ok = false;
  int value = file.value(QLatin1String(key)).toInt(&ok);
  // A stored zoom of 45, checked against 10..30, returns the fallback, and so does "abc".
  return ok && value >= min && value <= max ? value : fallback;
}

// Starting from a default Design means each field that is missing or out of range keeps its own
// default, independently of the other fields.
Design ReadDesign(const QSettings& file) {
  const Design fallback;
  Design design;
  // The enumerators serve as the bounds, so only values between them reach the cast.
  design.Structure = static_cast<StructureKind>(ReadInt(
      file, "Design/structure", fallback.Structure, Multiplexer, MultiplexerAndDemultiplexer));
  design.MuxAddressInputs = ReadInt(file, "Design/muxInputs", fallback.MuxAddressInputs, 1, 4);
  // Only a stored 1 becomes true; any other value falls back to the default.
  design.UseGates = ReadInt(file, "Design/useGates", fallback.UseGates, 0, 1) == 1;
  design.Gates =
      static_cast<GateFamily>(ReadInt(file, "Design/gates", fallback.Gates, NandOnly, AndOrNot));
  design.DmuxAddressInputs = ReadInt(file, "Design/dmuxInputs", fallback.DmuxAddressInputs, 1, 4);
  design.TreeAddressInputs = ReadInt(file, "Design/treeInputs", fallback.TreeAddressInputs, 1, 4);
  // 0: not chosen yet.
  design.MdMuxAddressInputs =
      ReadInt(file, "Design/mdMuxInputs", fallback.MdMuxAddressInputs, 0, 4);
  design.MdDmuxAddressInputs =
      ReadInt(file, "Design/mdDmuxInputs", fallback.MdDmuxAddressInputs, 0, 4);
  return design;
}

// Enums and the bool are written as integers, the same forms ReadDesign checks.
void WriteDesign(QSettings& file, const Design& design) {
  file.setValue("Design/structure", static_cast<int>(design.Structure));
  file.setValue("Design/muxInputs", design.MuxAddressInputs);
  file.setValue("Design/useGates", design.UseGates ? 1 : 0);
  file.setValue("Design/gates", static_cast<int>(design.Gates));
  file.setValue("Design/dmuxInputs", design.DmuxAddressInputs);
  file.setValue("Design/treeInputs", design.TreeAddressInputs);
  file.setValue("Design/mdMuxInputs", design.MdMuxAddressInputs);
  file.setValue("Design/mdDmuxInputs", design.MdDmuxAddressInputs);
}

}  // namespace

QString ProgramSettings::DefaultPath() {
  // The file sits in its own velkarn subfolder inside the platform's shared configuration folder.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/velkarn/velkarn.ini");
}

StoredSettings ProgramSettings::Read() const {
  StoredSettings settings;
  QSettings file(path_, QSettings::IniFormat);
  // A file that cannot be read or parsed yields StoredSettings' defaults.
  if (file.status() != QSettings::NoError) return settings;
  settings.windowGeometry = file.value("MainWindow/geometry").toByteArray();
  file.beginGroup("Folders");
  // Each key of the Folders group becomes a kind-to-folder entry; empty folders are skipped.
  for (const QString& kind : file.childKeys()) {
    QString folder = file.value(kind).toString();
    if (!folder.isEmpty()) settings.lastFolders[FromQString(kind)] = FromQString(folder);
  }
  file.endGroup();
  // The current default zoom serves as the fallback.
  settings.zoom = ReadInt(file, "MainWindow/zoom", settings.zoom, 10, 30);
  settings.design = ReadDesign(file);
  // Exact minimization stays off unless the file holds exactly 1.
  settings.exactMinimum = ReadInt(file, "Minimization/exact", 0, 0, 1) == 1;
  for (const QString& path : file.value("RecentFiles/paths").toStringList())
    settings.recentFiles.push_back(FromQString(path));
  settings.language = platform::qt::LanguageFromSetting(file.value("Language/choice").toString());
  // Any value but 1 means scaled printing.
  settings.diagramOnPaper = ReadInt(file, "Printing/tiled", 0, 0, 1) == 1
                                ? platform::PictureOnPaper::Tiled
                                : platform::PictureOnPaper::Scaled;
  return settings;
}

bool ProgramSettings::Write(const StoredSettings& settings) const {
  QSettings file(path_, QSettings::IniFormat);
  // Clearing first drops keys the settings no longer hold, such as a folder kind that is no longer
  // remembered.
  file.clear();
  file.setValue("MainWindow/geometry", settings.windowGeometry);
  file.setValue("MainWindow/zoom", settings.zoom);
  for (const auto& [kind, folder] : settings.lastFolders)
    file.setValue("Folders/" + ToQString(kind), ToQString(folder));
  WriteDesign(file, settings.design);
  file.setValue("Minimization/exact", settings.exactMinimum ? 1 : 0);
  QStringList recent;
  for (const std::string& path : settings.recentFiles) recent.append(ToQString(path));
  file.setValue("RecentFiles/paths", recent);
  file.setValue("Language/choice", platform::qt::LanguageSetting(settings.language));
  file.setValue("Printing/tiled",
                settings.diagramOnPaper == platform::PictureOnPaper::Tiled ? 1 : 0);
  // sync writes the file now, so the status check below catches write errors and the call returns
  // false.
  file.sync();
  return file.status() == QSettings::NoError;
}

// Sync runs last, so the main view shows the restored zoom, recent files and the other values.
void ProgramSettings::Restore(VelkarnProgram& program) const {
  StoredSettings settings = Read();
  program.RestoreGeometry(settings.windowGeometry);
  program.Ui().SetLastFolders(settings.lastFolders);
  program.mainWindow().Zoom = settings.zoom;
  program.designDialog().ChosenDesign = settings.design;
  program.inputDialog().ExactMinimum = settings.exactMinimum;
  program.mainWindow().RecentFiles.Assign(settings.recentFiles);
  program.mainWindow().DiagramOnPaper = settings.diagramOnPaper;
  // Only the menu's choice is restored here; the language changes when the program starts again.
  program.MainView().Languages()->SetChoice(settings.language);
  program.MainView().Sync();
}

bool ProgramSettings::Store(VelkarnProgram& program) const {
  StoredSettings settings;
  // The QByteArray from Qt's saveGeometry is stored as it is, and Read hands it back unchanged.
  settings.windowGeometry = program.MainView().saveGeometry();
  settings.lastFolders = program.Ui().LastFolders();
  settings.zoom = program.mainWindow().Zoom;
  settings.design = program.designDialog().ChosenDesign;
  settings.exactMinimum = program.inputDialog().ExactMinimum;
  settings.recentFiles = program.mainWindow().RecentFiles.Paths();
  settings.language = program.MainView().Languages()->Choice();
  settings.diagramOnPaper = program.mainWindow().DiagramOnPaper;
  return Write(settings);
}

}  // namespace velkarn::ui
