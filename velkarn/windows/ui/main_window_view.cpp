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
#include <QVBoxLayout>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/tool_icons.h"

namespace velkarn::ui {

using platform::qt::ToQString;

MainWindowView::MainWindowView(MainWindow& window) : window_(window) {
  resize(408, 350);
  setMinimumSize(380, 350);
  BuildMenus();
  BuildToolBar();
  BuildClientArea();

  statusLabel_ = new QLabel(this);
  statusBar()->addWidget(statusLabel_, 1);
  zoomLabel_ = new QLabel(this);
  zoomLabel_->setObjectName(QStringLiteral("ZoomLevel"));
  zoomLabel_->setToolTip(tr("Grid unit of the diagram in pixels, 10 to 30"));
  statusBar()->addPermanentWidget(zoomLabel_);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->setFixedHeight(19);

  timer_ = new QTimer(this);
  timer_->setInterval(window_.StatusTimerInterval);
  connect(timer_, &QTimer::timeout, this, &MainWindowView::StatusTimerFired);

  connect(Action("Exit"), &QAction::triggered, this, &QWidget::close);
  connect(Action("ProgramHelp1"), &QAction::triggered, this,
          [this] { Run([this] { window_.ShowHelp(); }); });
  AddShortcuts();
  connect(Action("PrintSetup"), &QAction::triggered, this,
          [this] { Run([this] { window_.SetUpPrinter(); }); });
}

QAction* MainWindowView::AddAction(const std::string& name, const QString& caption,
                                   ControlState& state) {
  auto* action = new QAction(caption, this);
  action->setObjectName(ToQString(name));
  actions_[name] = {action, &state};
  return action;
}

QAction* MainWindowView::Action(const std::string& name) const {
  auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second.first;
}

void MainWindowView::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("File"));
  file->addAction(AddAction("NewProject", tr("New project"), window_.NewProject));
  Action("NewProject")->setIcon(MakeToolIcon(ToolIcon::New));
  file->addAction(AddAction("OpenProject", tr("Open project"), window_.OpenProject));
  Action("OpenProject")->setIcon(MakeToolIcon(ToolIcon::Open));
  file->addAction(AddAction("SaveProject", tr("Save project"), window_.SaveProject));
  file->addAction(AddAction("SaveProjectAs", tr("Save project as..."), window_.SaveProjectAs));
  Action("SaveProjectAs")->setIcon(MakeToolIcon(ToolIcon::SaveAs));
  file->addSeparator();
  QMenu* newFunction = file->addMenu(tr("New function"));
  newFunction->addAction(AddAction("NewCanonicalRepresentation", tr("Canonical representation"),
                                   window_.NewCanonicalRepresentation));
  Action("NewCanonicalRepresentation")->setIcon(MakeToolIcon(ToolIcon::Canonical));
  newFunction->addAction(AddAction("NewLiteralRepresentation", tr("Literal representation"),
                                   window_.NewLiteralRepresentation));
  Action("NewLiteralRepresentation")->setIcon(MakeToolIcon(ToolIcon::Literal));
  file->addAction(AddAction("OpenFunction", tr("Open function"), window_.OpenFunction));
  file->addAction(AddAction("ChangeFunction", tr("Change function"), window_.ChangeFunction));
  file->addAction(AddAction("SaveFunction", tr("Save function"), window_.SaveFunction));
  file->addAction(AddAction("SaveFunctionAs", tr("Save function as..."), window_.SaveFunctionAs));
  file->addSeparator();
  file->addAction(AddAction("ExportDiagram", tr("Export diagram"), window_.ExportDiagram));
  file->addAction(AddAction("ExportProject", tr("Export project"), window_.ExportProject));
  file->addSeparator();
  file->addAction(AddAction("Print", tr("Print project"), window_.Print));
  Action("Print")->setIcon(MakeToolIcon(ToolIcon::Print));
  file->addAction(AddAction("PrintSetup", tr("Print setup"), window_.PrintSetup));
  file->addSeparator();
  recentMenu_ = file->addMenu(tr("Recent files"));
  recentMenu_->setObjectName(QStringLiteral("RecentFiles"));
  recentMenu_->setEnabled(false);
  file->addSeparator();
  QAction* exit = AddAction("Exit", tr("Exit"), window_.Exit);
  exit->setStatusTip(tr("Close program"));
  exit->setToolTip(tr("Close program"));
  file->addAction(exit);

  QMenu* realization = menuBar()->addMenu(tr("Realization"));
  realization->addAction(
      AddAction("Realization", tr("Design realization..."), window_.Realization));
  Action("Realization")->setIcon(MakeToolIcon(ToolIcon::Realize));
  realization->addAction(AddAction("CompareStructures", QStringLiteral("Compare structures\u2026"),
                                   window_.CompareStructures));

  QMenu* help = menuBar()->addMenu(tr("Help"));
  help->addAction(AddAction("ProgramHelp1", tr("Program Help"), window_.Help));
  help->addAction(AddAction("About1", tr("About..."), window_.About));
}

void MainWindowView::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  bar->setFixedHeight(33);
  struct Button {
    const char* name;
    const char* hint;
    ToolIcon icon;
    ControlState& state;
    bool dividerBefore;
  };
  Button buttons[] = {
      {"ButtonNew", "Start new project", ToolIcon::New, window_.ButtonNew, false},
      {"ButtonOpen", "Open project", ToolIcon::Open, window_.ButtonOpen, false},
      {"ButtonSave", "Save project", ToolIcon::Save, window_.ButtonSave, true},
      {"ButtonLB", "Canonical representation", ToolIcon::Canonical, window_.ButtonCanonical, true},
      {"ButtonEdit", "Literal representation", ToolIcon::Literal, window_.ButtonLiteral, false},
      {"ButtonRealize", "Design realization", ToolIcon::Realize, window_.ButtonRealize, true},
      {"ButtonZoomIn", "Zoom in", ToolIcon::ZoomIn, window_.ButtonZoomIn, false},
      {"ButtonZoomOut", "Zoom out", ToolIcon::ZoomOut, window_.ButtonZoomOut, false},
      {"ButtonPrint", "Print project", ToolIcon::Print, window_.ButtonPrint, false},
  };
  for (Button& button : buttons) {
    if (button.dividerBefore) bar->addSeparator();
    QAction* action = AddAction(button.name, tr(button.hint), button.state);
    action->setIcon(MakeToolIcon(button.icon));
    action->setToolTip(tr(button.hint));
    bar->addAction(action);
  }
  bar->addSeparator();
  QAction* simulate = AddAction("ButtonSimulate", tr("Simulate"), window_.ButtonSimulate);
  simulate->setCheckable(true);
  simulate->setToolTip(tr("Simulate the circuit: set the inputs and see the value on every wire"));
  bar->addAction(simulate);
}

void MainWindowView::AddShortcuts() {
  // Menu items show their shortcut beside the caption; a tool button that has the
  // shortcut of a menu item names it in its tip.
  const std::pair<const char*, QList<QKeySequence>> shortcuts[] = {
      {"NewProject", {QKeySequence::New}},
      {"OpenProject", {QKeySequence::Open}},
      {"SaveProject", {QKeySequence::Save}},
      {"SaveProjectAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {"Print", {QKeySequence::Print}},
      {"Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {"ProgramHelp1", {QKeySequence(Qt::Key_F1)}},
      {"ButtonZoomIn",
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {"ButtonZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
  };
  for (const auto& [name, keys] : shortcuts) Action(name)->setShortcuts(keys);
  const std::pair<const char*, const char*> tips[] = {{"ButtonNew", "NewProject"},
                                                      {"ButtonOpen", "OpenProject"},
                                                      {"ButtonZoomIn", "ButtonZoomIn"},
                                                      {"ButtonZoomOut", "ButtonZoomOut"},
                                                      {"ButtonPrint", "Print"}};
  for (const auto& [button, command] : tips) {
    QAction* action = Action(button);
    const QString keys = Action(command)->shortcut().toString(QKeySequence::NativeText);
    action->setToolTip(action->toolTip() + QStringLiteral(" (") + keys + QLatin1Char(')'));
  }
}

void MainWindowView::BuildClientArea() {
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Panel3"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setAutoFillBackground(true);
  QPalette white = frame->palette();
  white.setColor(QPalette::Window, Qt::white);
  frame->setPalette(white);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(1, 1, 1, 1);

  diagramPanel_ = new QWidget(frame);
  diagramPanel_->setObjectName(QStringLiteral("Panel1"));
  auto* diagramLayout = new QVBoxLayout(diagramPanel_);
  diagramLayout->setContentsMargins(0, 0, 0, 0);
  diagramLayout->setSpacing(0);

  zoomPanel_ = new QWidget(diagramPanel_);
  zoomPanel_->setObjectName(QStringLiteral("Panel2"));
  zoomPanel_->setFixedHeight(33);
  zoomSlider_ = new QSlider(Qt::Horizontal, zoomPanel_);
  zoomSlider_->setObjectName(QStringLiteral("Zoom"));
  zoomSlider_->setRange(10, 30);
  zoomSlider_->setValue(17);
  zoomSlider_->setTickInterval(1);
  diagramLayout->addWidget(zoomPanel_);

  scrollBox_ = new QScrollArea(diagramPanel_);
  scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox_->setPalette(white);
  scrollBox_->setBackgroundRole(QPalette::Window);
  scrollBox_->setFrameStyle(QFrame::NoFrame);
  diagramLayout->addWidget(scrollBox_, 1);

  frameLayout->addWidget(diagramPanel_, 1);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("viewTabs"));
  tabs_->addTab(frame, tr("Diagram"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { Sync(); });
  setCentralWidget(tabs_);
}

void MainWindowView::AddViewTab(QWidget* view, const QString& title) { tabs_->addTab(view, title); }

void MainWindowView::Run(const std::function<void()>& handler) {
  handler();
  Sync();
}

void MainWindowView::Sync() {
  setWindowTitle(ToQString(window_.Caption));
  for (auto& [name, entry] : actions_) {
    entry.first->setEnabled(entry.second->Enabled);
    entry.first->setVisible(entry.second->Visible);
  }
  diagramPanel_->setVisible(window_.DiagramPanel.Visible);
  zoomPanel_->setVisible(window_.ZoomPanel.Visible);
  zoomSlider_->setValue(window_.Zoom);
  zoomLabel_->setVisible(window_.ZoomLevel.Visible);
  zoomLabel_->setText(ToQString(window_.ZoomCaption()));
  SyncRecentFiles();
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
  if (paths == shownRecentFiles_) return;
  shownRecentFiles_ = paths;
  // The entry that was chosen may be the one running this: its action goes later.
  for (QAction* old : recentMenu_->actions()) {
    recentMenu_->removeAction(old);
    old->deleteLater();
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    QString shown = ToQString(paths[i]).replace(QLatin1Char('&'), QLatin1String("&&"));
    QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(shown);
    QAction* entry = recentMenu_->addAction(caption);
    connect(entry, &QAction::triggered, this,
            [this, path = paths[i]] { Run([this, path] { window_.OpenRecentFile(path); }); });
  }
  recentMenu_->setEnabled(!paths.empty());
}

void MainWindowView::StatusTimerFired() {
  Run([this] { window_.ClearStatus(); });
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (closeQuery && !closeQuery()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace velkarn::ui
