/*
 * Builds the main window: its menus, a tool bar, a tab widget whose first tab holds the diagram
 * panel with a zoom strip and a scroll box, and a status bar with a clear timer. Each command's
 * QAction is stored by its MainControl index. Sync copies each control's enabled and visible state
 * from MainWindow onto these actions, along with the caption, zoom, status text and recent files.
 * Commands go through Run, which skips the handler while a long run is in progress but always
 * syncs. Run also closes the window afterwards if a close was asked for during that run.
 */
#include "velkarn/windows/ui/main_window_view.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/tool_icons.h"

namespace velkarn::ui {

namespace {
// The tool bar's height; the bar goes back to it when the extension menu closes.
constexpr int kToolBarHeight = 33;
}

using platform::qt::ToQString;

MainWindowView::MainWindowView(MainWindow& window) : window_(window) {
  resize(408, 350);
  setMinimumSize(380, 350);
  BuildMenus();
  BuildToolBar();
  // Simulate has a menu item too: the tool bar may have no room for its button.
  realizationMenu_->addSeparator();
  realizationMenu_->addAction(Action(MainControl::ButtonSimulate));
  BuildClientArea();

  statusLabel_ = new QLabel(this);
  statusBar()->addWidget(statusLabel_, 1);
  zoomLabel_ = new QLabel(this);
  zoomLabel_->setObjectName(QStringLiteral("zoomLevel"));
  zoomLabel_->setToolTip(tr("Grid unit of the diagram in pixels, 10 to 30"));
  statusBar()->addPermanentWidget(zoomLabel_);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->setFixedHeight(19);

  // The interval is set again in Sync when the timer starts.
  timer_ = new QTimer(this);
  timer_->setInterval(window_.StatusTimerInterval);
  connect(timer_, &QTimer::timeout, this, &MainWindowView::StatusTimerFired);

  connect(Action(MainControl::Exit), &QAction::triggered, this, &QWidget::close);
  connect(Action(MainControl::Help), &QAction::triggered, this,
          [this] { Run([this] { window_.ShowHelp(); }); });
  // Each control named in AddShortcuts needs its action already made, so this follows BuildMenus
  // and BuildToolBar.
  AddShortcuts();
  connect(Action(MainControl::PrintSetup), &QAction::triggered, this,
          [this] { Run([this] { window_.SetUpPrinter(); }); });
}

// The action is stored at its control's index; a second action for the same control takes its
// slot.
QAction* MainWindowView::AddAction(MainControl control, const char* name, const QString& caption) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  actions_[static_cast<std::size_t>(control)] = action;
  return action;
}

QAction* MainWindowView::Action(MainControl control) const {
  return actions_[static_cast<std::size_t>(control)];
}

// A linear search by object name; the result is null when no action has that name.
QAction* MainWindowView::Action(const std::string& name) const {
  for (QAction* action : actions_) {
    if (action != nullptr && action->objectName() == ToQString(name)) return action;
  }
  return nullptr;
}

void MainWindowView::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(AddAction(MainControl::NewProject, "newProject", tr("New project")));
  Action(MainControl::NewProject)->setIcon(MakeToolIcon(ToolIcon::New));
  file->addAction(AddAction(MainControl::OpenProject, "openProject", tr("Open project")));
  Action(MainControl::OpenProject)->setIcon(MakeToolIcon(ToolIcon::Open));
  file->addAction(AddAction(MainControl::SaveProject, "saveProject", tr("Save project")));
  file->addAction(AddAction(MainControl::SaveProjectAs, "saveProjectAs", tr("Save project as...")));
  Action(MainControl::SaveProjectAs)->setIcon(MakeToolIcon(ToolIcon::SaveAs));
  file->addSeparator();
  QMenu* newFunction = file->addMenu(tr("New function"));
  newFunction->addAction(AddAction(MainControl::NewCanonicalRepresentation,
                                   "newCanonicalRepresentation", tr("Canonical representation")));
  Action(MainControl::NewCanonicalRepresentation)->setIcon(MakeToolIcon(ToolIcon::Canonical));
  newFunction->addAction(AddAction(MainControl::NewLiteralRepresentation,
                                   "newLiteralRepresentation", tr("Literal representation")));
  Action(MainControl::NewLiteralRepresentation)->setIcon(MakeToolIcon(ToolIcon::Literal));
  file->addAction(AddAction(MainControl::OpenFunction, "openFunction", tr("Open function")));
  file->addAction(AddAction(MainControl::ImportPla, "importPla", tr("Import PLA…")));
  file->addAction(AddAction(MainControl::ChangeFunction, "changeFunction", tr("Change function")));
  file->addAction(AddAction(MainControl::SaveFunction, "saveFunction", tr("Save function")));
  file->addAction(
      AddAction(MainControl::SaveFunctionAs, "saveFunctionAs", tr("Save function as...")));
  file->addSeparator();
  file->addAction(AddAction(MainControl::ExportDiagram, "exportDiagram", tr("Export diagram")));
  file->addAction(AddAction(MainControl::ExportProject, "exportProject", tr("Export project")));
  QMenu* exportMenu = file->addMenu(tr("Export"));
  exportMenu->setObjectName(QStringLiteral("exportMenu"));
  exportMenu->addAction(AddAction(MainControl::ExportPla, "exportPla", tr("Function as PLA…")));
  exportMenu->addAction(
      AddAction(MainControl::ExportVerilog, "exportVerilog", tr("Circuit as Verilog…")));
  exportMenu->addAction(AddAction(MainControl::ExportBlif, "exportBlif", tr("Circuit as BLIF…")));
  file->addSeparator();
  file->addAction(AddAction(MainControl::Print, "printProject", tr("Print project")));
  Action(MainControl::Print)->setIcon(MakeToolIcon(ToolIcon::Print));
  file->addAction(AddAction(MainControl::PrintSetup, "printSetup", tr("Print setup")));
  file->addSeparator();
  // The recent files menu stays disabled until SyncRecentFiles finds paths.
  recentMenu_ = file->addMenu(tr("Recent files"));
  recentMenu_->setObjectName(QStringLiteral("recentFiles"));
  recentMenu_->setEnabled(false);
  file->addSeparator();
  QAction* exit = AddAction(MainControl::Exit, "exit", tr("Exit"));
  exit->setStatusTip(tr("Close program"));
  exit->setToolTip(tr("Close program"));
  file->addAction(exit);

  QMenu* realization = menuBar()->addMenu(tr("&Realization"));
  realizationMenu_ = realization;
  realization->addAction(
      AddAction(MainControl::Realization, "designRealization", tr("Design realization...")));
  Action(MainControl::Realization)->setIcon(MakeToolIcon(ToolIcon::Realize));
  realization->addAction(AddAction(MainControl::CompareStructures, "compareStructures",
                                   QStringLiteral("Compare structures\u2026")));

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(AddAction(MainControl::Help, "programHelp", tr("Program Help")));
  help->addAction(AddAction(MainControl::About, "about", tr("About...")));
}

void MainWindowView::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  bar->setFixedHeight(kToolBarHeight);
  struct Button {
    MainControl control;
    const char* name;
    const char* hint;
    ToolIcon icon;
    bool dividerBefore;
  };
  // A button with dividerBefore gets a separator before it, which makes three groups of buttons.
  Button buttons[] = {
      {MainControl::ButtonNew, "newProjectButton", "Start new project", ToolIcon::New, false},
      {MainControl::ButtonOpen, "openProjectButton", "Open project", ToolIcon::Open, false},
      {MainControl::ButtonSave, "saveProjectButton", "Save project", ToolIcon::Save, true},
      {MainControl::ButtonCanonical, "canonicalEntryButton", "Canonical representation",
       ToolIcon::Canonical, true},
      {MainControl::ButtonLiteral, "literalEntryButton", "Literal representation",
       ToolIcon::Literal, false},
      {MainControl::ButtonRealize, "realizeButton", "Design realization", ToolIcon::Realize, true},
      {MainControl::ButtonZoomIn, "zoomInButton", "Zoom in", ToolIcon::ZoomIn, false},
      {MainControl::ButtonZoomOut, "zoomOutButton", "Zoom out", ToolIcon::ZoomOut, false},
      {MainControl::ButtonPrint, "printButton", "Print project", ToolIcon::Print, false},
  };
  for (Button& button : buttons) {
    if (button.dividerBefore) bar->addSeparator();
    QAction* action = AddAction(button.control, button.name, tr(button.hint));
    action->setIcon(MakeToolIcon(button.icon));
    action->setToolTip(tr(button.hint));
    bar->addAction(action);
  }
  bar->addSeparator();
  QAction* simulate = AddAction(MainControl::ButtonSimulate, "simulateButton", tr("Simulate"));
  simulate->setCheckable(true);
  simulate->setToolTip(tr("Simulate the circuit: set the inputs and see the value on every wire"));
  bar->addAction(simulate);
  // In a narrow window the buttons that find no room go behind the extension button;
  // opened, it lays them out on more rows, which the fixed height would clip away.
  if (auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    connect(extension, &QToolButton::toggled, bar, [bar](bool open) {
      if (open) {
        // The height limit is lifted while the extension is open and fixed again when it closes.
        bar->setMaximumHeight(QWIDGETSIZE_MAX);
      } else {
        bar->setFixedHeight(kToolBarHeight);
      }
    });
  }
}

void MainWindowView::AddShortcuts() {
  // Menu items show their shortcut beside the caption; a tool button that has the
  // shortcut of a menu item names it in its tip.
  const std::pair<MainControl, QList<QKeySequence>> shortcuts[] = {
      {MainControl::NewProject, {QKeySequence::New}},
      {MainControl::OpenProject, {QKeySequence::Open}},
      {MainControl::SaveProject, {QKeySequence::Save}},
      {MainControl::SaveProjectAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {MainControl::Print, {QKeySequence::Print}},
      {MainControl::Exit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {MainControl::Help, {QKeySequence(Qt::Key_F1)}},
      {MainControl::ButtonZoomIn,
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {MainControl::ButtonZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
      {MainControl::NewCanonicalRepresentation, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}},
      {MainControl::NewLiteralRepresentation, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}},
      {MainControl::OpenFunction, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
      {MainControl::ImportPla, {QKeySequence(Qt::CTRL | Qt::Key_I)}},
      {MainControl::SaveFunction, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)}},
      {MainControl::ExportDiagram, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
      {MainControl::ExportProject, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
      {MainControl::Realization, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
      {MainControl::CompareStructures, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}},
      {MainControl::ButtonSimulate, {QKeySequence(Qt::Key_F5)}},
  };
  // QList lets one command have more than one key, as zoom in has.
  for (const auto& [control, keys] : shortcuts) Action(control)->setShortcuts(keys);
  const std::pair<MainControl, MainControl> tips[] = {
      {MainControl::ButtonNew, MainControl::NewProject},
      {MainControl::ButtonOpen, MainControl::OpenProject},
      {MainControl::ButtonRealize, MainControl::Realization},
      {MainControl::ButtonZoomIn, MainControl::ButtonZoomIn},
      {MainControl::ButtonZoomOut, MainControl::ButtonZoomOut},
      {MainControl::ButtonPrint, MainControl::Print},
      {MainControl::ButtonSimulate, MainControl::ButtonSimulate}};
  // A tool button's tip names the first shortcut of its command. Zoom in gets the text for Ctrl
  // and +, not Ctrl and =.
  for (const auto& [button, command] : tips) {
    QAction* action = Action(button);
    const QString keys = Action(command)->shortcut().toString(QKeySequence::NativeText);
    // The tip is built once here, so a shortcut changed later is not shown.
    action->setToolTip(action->toolTip() + QStringLiteral(" (") + keys + QLatin1Char(')'));
  }
}

void MainWindowView::BuildClientArea() {
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("clientFrame"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setAutoFillBackground(true);
  // The frame and the scroll box share one white palette, so the diagram area has no grey border.
  QPalette white = frame->palette();
  white.setColor(QPalette::Window, Qt::white);
  frame->setPalette(white);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(1, 1, 1, 1);

  diagramPanel_ = new QWidget(frame);
  diagramPanel_->setObjectName(QStringLiteral("diagramPanel"));
  auto* diagramLayout = new QVBoxLayout(diagramPanel_);
  diagramLayout->setContentsMargins(0, 0, 0, 0);
  diagramLayout->setSpacing(0);

  zoomPanel_ = new QWidget(diagramPanel_);
  zoomPanel_->setObjectName(QStringLiteral("zoomPanel"));
  zoomPanel_->setFixedHeight(33);
  zoomSlider_ = new QSlider(Qt::Horizontal, zoomPanel_);
  zoomSlider_->setObjectName(QStringLiteral("zoomSlider"));
  // The slider shows the grid unit from 10 to 30 pixels; Sync sets its value from the window's
  // zoom.
  zoomSlider_->setRange(10, 30);
  zoomSlider_->setValue(17);
  zoomSlider_->setTickInterval(1);
  diagramLayout->addWidget(zoomPanel_);

  scrollBox_ = new QScrollArea(diagramPanel_);
  scrollBox_->setObjectName(QStringLiteral("diagramScrollBox"));
  scrollBox_->setPalette(white);
  scrollBox_->setBackgroundRole(QPalette::Window);
  scrollBox_->setFrameStyle(QFrame::NoFrame);
  diagramLayout->addWidget(scrollBox_, 1);

  frameLayout->addWidget(diagramPanel_, 1);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("viewTabs"));
  tabs_->addTab(frame, tr("Diagram"));
  // Changing tabs syncs the window, so the actions match the tab now shown.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { Sync(); });
  setCentralWidget(tabs_);
}

void MainWindowView::AddViewTab(QWidget* view, const QString& title) { tabs_->addTab(view, title); }

void MainWindowView::Run(const std::function<void()>& handler) {
  // While a run is in progress, the handler is skipped but the controls are still synced.
  if (!window_.RunInProgress()) handler();
  Sync();
  if (closeAfterRun_ && !window_.RunInProgress()) {
    closeAfterRun_ = false;
    // The close is posted rather than made here, so it happens after the current handler has
    // returned; closeEvent then asks its usual questions.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void MainWindowView::Sync() {
  setWindowTitle(ToQString(window_.Caption));
  for (std::size_t i = 0; i < kMainControlCount; ++i) {
    // Slots with no action are skipped.
    if (actions_[i] == nullptr) continue;  // a panel, or the "New function" submenu
    const ControlState& state = window_.Control(static_cast<MainControl>(i));
    actions_[i]->setEnabled(state.Enabled);
    actions_[i]->setVisible(state.Visible);
  }
  diagramPanel_->setVisible(window_.Control(MainControl::DiagramPanel).Visible);
  zoomPanel_->setVisible(window_.Control(MainControl::ZoomPanel).Visible);
  zoomSlider_->setValue(window_.Zoom);
  zoomLabel_->setVisible(window_.Control(MainControl::ZoomLevel).Visible);
  zoomLabel_->setText(ToQString(window_.ZoomCaption()));
  SyncRecentFiles();
  // The synced hook runs after the actions have their new states.
  if (synced) synced();
  statusLabel_->setText(ToQString(window_.StatusText));
  // Enabling a running timer does not restart it: a second message is cleared by the
  // same run as the first.
  if (window_.StatusTimerEnabled && !timer_->isActive()) {
    timer_->start(window_.StatusTimerInterval);
  } else if (!window_.StatusTimerEnabled) {
    timer_->stop();
  }
}

void MainWindowView::SyncRecentFiles() {
  const std::vector<std::string>& paths = window_.RecentFiles.Paths();
  // The menu is rebuilt only when the list of paths changes, not on every Sync.
  if (paths == shownRecentFiles_) return;
  shownRecentFiles_ = paths;
  // The entry that was chosen may be the one running this: its action goes later.
  for (QAction* old : recentMenu_->actions()) {
    recentMenu_->removeAction(old);
    old->deleteLater();
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // A literal & in a path is doubled so it does not become a mnemonic; the number before the
    // path is the entry's mnemonic.
    QString shown = ToQString(paths[i]).replace(QLatin1Char('&'), QLatin1String("&&"));
    QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(shown);
    QAction* entry = recentMenu_->addAction(caption);
    connect(entry, &QAction::triggered, this,
            [this, path = paths[i]] { Run([this, path] { window_.OpenRecentFile(path); }); });
  }
  recentMenu_->setEnabled(!paths.empty());
}

void MainWindowView::StatusTimerFired() {
  // The timer's run clears the status text; Sync then stops the timer once the logic disables it.
  Run([this] { window_.ClearStatus(); });
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (window_.RunInProgress()) {
    // The run stops at its next poll, keeping what it has found; the window closes,
    // with the usual questions, once the command that started the run has ended.
    window_.StopRun();
    closeAfterRun_ = true;
    Sync();
    // The close is refused now; Run repeats it once the run has ended.
    event->ignore();
    return;
  }
  // closeQuery can refuse the close, for example when the user cancels a question about unsaved
  // work.
  if (closeQuery && !closeQuery()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace velkarn::ui
