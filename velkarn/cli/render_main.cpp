#include <QApplication>
#include <cstdio>

#include "platform/qt/bundled_fonts.h"
#include "velkarn/cli/cli_app.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/cli/map_command.h"
#include "velkarn/cli/qt_export.h"

// velkarn-render: velkarn-cli with pictures. It takes the same command lines; velkarn-cli
// hands it those with --export. It draws offscreen with the program's bundled fonts, so
// the files match the window program's exports.
int main(int argc, char** argv) {
  // Qt's own warnings (a missing runtime directory and the like) are not the user's.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);  // the bundled fonts become the application font
  platform::qt::LoadBundledFonts();
  velkarn::cli::SetDiagramExporter(&velkarn::cli::ExportWithQt);
  velkarn::cli::SetMapExporter(&velkarn::cli::ExportMapWithQt);
  return velkarn::cli::RunCli(argc, argv, "velkarn-render");
}
