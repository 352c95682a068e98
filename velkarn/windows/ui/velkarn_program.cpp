/*
 * Builds the whole Qt program and wires it together: the platform adapters, the logic parts in
 * ProgramParts, and a view for each window. The constructor connects the printer and picture
 * backend to the logic and sets the help handler. It then creates the main view and the views that
 * depend on it, and registers the dialog views with the QtUi so the logic can open them. Last, it
 * connects the menu and tool-bar actions and prepares the main window with the program's folder.
 * Show and OpenFromCommandLine are called afterwards, and every command runs through
 * MainWindowView::Run.
 */
#include "velkarn/windows/ui/velkarn_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include "platform/qt/help_viewer.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/about_box.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/ui/about_box_view.h"
#include "velkarn/windows/ui/compare_dialog_view.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/literal_panel_view.h"
#include "velkarn/windows/ui/main_window_diagram.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/map_view.h"
#include "velkarn/windows/ui/progress_dialog_view.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so it sits in this free function; it makes
// the help pages of the velkarn_help resource reachable under qrc:/help.
static void InitHelpResources() { Q_INIT_RESOURCE(velkarn_help); }

namespace velkarn::ui {

VelkarnProgram::VelkarnProgram() {
  InitHelpResources();
  // The main window logic and the map logic print through the same QtPrinter over printer_, so the
  // print dialog's choices carry over between them.
  parts_.mainWindow.ActivePrinter = &qtPrinter_;
  mapLogic_.ActivePrinter = &qtPrinter_;
  mapLogic_.PictureBackend = &mapBackend_;
  // The map logic tells the main window logic when it has replaced the function text.
  mapLogic_.FunctionTextReplaced = [this] { parts_.mainWindow.FunctionTextReplaced(); };

  ui_.SetPrinter(&printer_);
  // The help file is named beside the program, as "help.hlp"; the pages themselves
  // travel inside the program.
  ui_.SetHelpHandler([](const std::string&) {
    // The help in the language of the texts, whose locale is the default one.
    platform::qt::ShowHelpPage(QLocale().language() == QLocale::Polish
                                   ? QStringLiteral("qrc:/help/velkarn/pl/index.html")
                                   : QStringLiteral("qrc:/help/velkarn/index.html"),
                               MainWindowView::tr("Velkarn Help"));
  });

  // The order matters: diagram_ needs mainView_, the map becomes one of its tabs, and every dialog
  // view uses it as its parent widget.
  mainView_ = std::make_unique<MainWindowView>(parts_.mainWindow);
  diagram_ = std::make_unique<MainWindowDiagram>(parts_, *mainView_);
  // The project's PDF is paginated on the paper of the print setup.
  diagram_->Backend().SetPaper([this] { return printer_.pageLayout(); });
  mapView_ = new MapView(mapLogic_);
  mainView_->AddViewTab(mapView_, MainWindowView::tr("Map"));
  // Each view refreshes the other: after the main view syncs, the map syncs, and a function
  // changed in the map makes the main view sync.
  mainView_->synced = [this] { mapView_->Sync(); };
  mapView_->functionChanged = [this] { mainView_->Sync(); };
  inputView_ = std::make_unique<InputDialogView>(parts_.inputDialog, mainView_.get());
  // Register lets the QtUi show this view whenever the logic opens its window.
  inputView_->Register(ui_);
  inputView_->SetLiteralPanel(
      new LiteralPanelView(parts_.literalEntry, parts_.document, parts_.inputDialog));
  designView_ = std::make_unique<DesignDialogView>(parts_.designDialog, mainView_.get());
  designView_->Register(ui_);
  compareView_ = std::make_unique<CompareDialogView>(parts_.compareDialog, mainView_.get());
  compareView_->Register(ui_);
  progressView_ = std::make_unique<ProgressDialogView>(parts_.progressDialog, mainView_.get());
  aboutBox_ = std::make_unique<AboutBoxView>(parts_.aboutBox, mainView_.get());
  // The About box is registered by hand: showing it centres it on the main window, runs it modally
  // and reports Ok whatever the user did, and closing it accepts the dialog.
  ui_.RegisterModal(
      AboutBox::kWindow,
      [this] {
        aboutBox_->move(mainView_->geometry().center() - aboutBox_->rect().center());
        aboutBox_->exec();
        return platform::ModalResult::Ok;
      },
      [this](platform::ModalResult) { aboutBox_->accept(); });

  // Only after the views exist, because the actions belong to mainView_.
  ConnectCommands();
  // The program's folder, with a trailing separator and in the platform's native form, passed to
  // the logic as a std::string.
  std::string directory =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator())
          .toStdString();
  parts_.mainWindow.Prepare(directory);
  mainView_->Sync();
}

VelkarnProgram::~VelkarnProgram() = default;

void VelkarnProgram::ConnectCommands() {
  MainWindow& mainWindow = parts_.mainWindow;
  MainWindowView& view = *mainView_;
  // Every action goes through view.Run; view is the connection's context object, so each
  // connection ends when the view is destroyed.
  auto on = [&view](MainControl control, std::function<void()> handler) {
    QObject::connect(view.Action(control), &QAction::triggered, &view,
                     [&view, handler] { view.Run(handler); });
  };
  on(MainControl::NewProject, [&mainWindow] { mainWindow.StartNewProject(); });
  on(MainControl::ButtonNew, [&mainWindow] { mainWindow.StartNewProject(); });
  on(MainControl::OpenProject, [&mainWindow] { mainWindow.OpenProjectFile(); });
  on(MainControl::ButtonOpen, [&mainWindow] { mainWindow.OpenProjectFile(); });
  on(MainControl::SaveProject, [&mainWindow] { mainWindow.SaveProjectFile(); });
  on(MainControl::SaveProjectAs, [&mainWindow] { mainWindow.SaveProjectFileAs(); });
  // The tool-bar Save button calls SaveProjectWithoutNotice, while the menu's Save calls
  // SaveProjectFile.
  on(MainControl::ButtonSave, [&mainWindow] { mainWindow.SaveProjectWithoutNotice(); });
  on(MainControl::NewCanonicalRepresentation,
     [&mainWindow] { mainWindow.StartCanonicalFunction(); });
  on(MainControl::NewLiteralRepresentation, [&mainWindow] { mainWindow.StartLiteralFunction(); });
  on(MainControl::OpenFunction, [&mainWindow] { mainWindow.OpenFunctionFile(); });
  on(MainControl::ChangeFunction, [&mainWindow] { mainWindow.ReopenFunctionEntry(); });
  on(MainControl::SaveFunction, [&mainWindow] { mainWindow.SaveFunctionFile(); });
  on(MainControl::SaveFunctionAs, [&mainWindow] { mainWindow.SaveFunctionFileAs(); });
  on(MainControl::ButtonCanonical, [&mainWindow] { mainWindow.OpenCanonicalEntry(); });
  on(MainControl::ButtonLiteral, [&mainWindow] { mainWindow.OpenLiteralEntry(); });
  on(MainControl::Realization, [&mainWindow] { mainWindow.ChooseDesignAndRealize(); });
  on(MainControl::ButtonRealize, [&mainWindow] { mainWindow.ChooseDesignAndRealize(); });
  on(MainControl::CompareStructures, [&mainWindow] { mainWindow.ShowStructureComparison(); });
  on(MainControl::About, [&mainWindow] { mainWindow.ShowAboutBox(); });
  InterchangeCommands& interchange = parts_.interchange;
  on(MainControl::ImportPla, [&interchange] { interchange.ImportPla(); });
  on(MainControl::ExportPla, [&interchange] { interchange.ExportFunctionPla(); });
  on(MainControl::ExportVerilog, [&interchange] { interchange.ExportCircuitVerilog(); });
  on(MainControl::ExportBlif, [&interchange] { interchange.ExportCircuitBlif(); });
  on(MainControl::Print, [&mainWindow] { mainWindow.PrintDiagram(); });
  on(MainControl::ButtonPrint, [&mainWindow] { mainWindow.PrintDiagram(); });
  // The view asks the logic before the main window closes.
  view.closeQuery = [&mainWindow] { return mainWindow.MayClose(); };
}

bool VelkarnProgram::RestoreGeometry(const QByteArray& geometry) {
  // Empty data is never passed to restoreGeometry; the flag then decides whether Show centres the
  // window.
  geometryRestored_ = !geometry.isEmpty() && mainView_->restoreGeometry(geometry);
  return geometryRestored_;
}

void VelkarnProgram::Show() {
  // The logic's OnShow runs before the Sync, so the first state the view shows already includes
  // it.
  parts_.mainWindow.OnShow();
  mainView_->Sync();
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window stays where Qt places it.
  if (screen != nullptr && !geometryRestored_) {
    mainView_->move(screen->availableGeometry().center() - mainView_->rect().center());
  }
  mainView_->show();
}

void VelkarnProgram::OpenFromCommandLine(const QStringList& arguments) {
  // Index 0 is the program name, and arguments that start with '-' are skipped; only the first
  // remaining argument is opened, then the loop returns.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i].startsWith(QLatin1Char('-'))) continue;
    // Made absolute against the current folder now, before the deferred call runs.
    const std::string path = platform::qt::FromQString(QFileInfo(arguments[i]).absoluteFilePath());
    // A zero-delay single shot runs once the event loop handles events, after Show; with mainView_
    // as context, the call is dropped if the view is gone by then.
    QTimer::singleShot(0, mainView_.get(), [this, path] {
      mainView_->Run([this, &path] { parts_.mainWindow.OpenFileByPath(path); });
    });
    return;
  }
}

}  // namespace velkarn::ui
