#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QStringList>
#include <memory>

#include "platform/ports/clock.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/windows/map_view_logic.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn::ui {

class AboutBoxView;
class CompareDialogView;
class DesignDialogView;
class InputDialogView;
class MainWindowDiagram;
class MainWindowView;
class MapView;
class ProgressDialogView;

// The whole program: the seven windows, created in their order and alive until the
// program ends, the platform adapters they talk through, and their views.
class VelkarnProgram {
 public:
  VelkarnProgram();
  ~VelkarnProgram();

  MainWindowView& MainView() { return *mainView_; }
  MainWindow& mainWindow() { return parts_.mainWindow; }
  InputDialog& inputDialog() { return parts_.inputDialog; }
  InputDialogView& InputView() { return *inputView_; }
  DesignDialog& designDialog() { return parts_.designDialog; }
  platform::qt::QtUi& Ui() { return ui_; }
  ProgramParts& Parts() { return parts_; }
  MapView& Map() { return *mapView_; }
  MapViewLogic& MapLogic() { return mapLogic_; }

  // Puts the main window where it was left; false (and nothing changed) for data that
  // is no window geometry.
  bool RestoreGeometry(const QByteArray& geometry);
  // Shows the main window, centred on the screen unless its geometry was restored.
  void Show();
  // Opens the file that the command line names (its first argument after the program
  // name, which is not an option) once the event loop runs, so the window shows first.
  void OpenFromCommandLine(const QStringList& arguments);

 private:
  void ConnectCommands();
  bool geometryRestored_ = false;

  platform::qt::QtUi ui_{"Velkarn"};
  platform::SystemClock clock_;
  QPrinter printer_{QPrinter::HighResolution};  // keeps the print dialog's choices
  platform::qt::QtPrinter qtPrinter_{printer_};
  ProgramParts parts_{ui_, clock_};

  diagram::qt::QtFontMetrics mapMetrics_;
  diagram::qt::QtPictureBackend mapBackend_;
  MapViewLogic mapLogic_{ui_, parts_.document, &mapMetrics_};
  std::unique_ptr<MainWindowView> mainView_;
  MapView* mapView_ = nullptr;  // a tab of the main window, which owns it
  std::unique_ptr<MainWindowDiagram> diagram_;
  std::unique_ptr<InputDialogView> inputView_;
  std::unique_ptr<ProgressDialogView> progressView_;
  std::unique_ptr<AboutBoxView> aboutBox_;
  std::unique_ptr<DesignDialogView> designView_;
  std::unique_ptr<CompareDialogView> compareView_;
};

}  // namespace velkarn::ui
