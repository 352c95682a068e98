#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "velkarn/windows/main_control.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTimer;
class QWidget;

namespace platform::qt {
class LanguageMenu;
}  // namespace platform::qt

namespace velkarn {
class MainWindow;
}  // namespace velkarn

namespace velkarn::ui {

// The main window's widgets. It shows the state of MainWindow and forwards every event
// to it; Sync() brings the widgets up to date after a handler has run.
class MainWindowView : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindowView(MainWindow& window);

  // The menu item or tool-bar button of a control, or of that object name ("saveProject",
  // "canonicalEntryButton" ...).
  QAction* Action(MainControl control) const;
  QAction* Action(const std::string& name) const;
  // Runs a handler of the window logic, then shows the new state. While a run of the
  // progress dialog goes on, commands wait: the handler does not run.
  void Run(const std::function<void()>& handler);
  void Sync();

  // What the status timer does when it fires.
  void StatusTimerFired();

  QLabel* StatusLabel() const { return statusLabel_; }
  QLabel* ZoomLabel() const { return zoomLabel_; }
  QTimer* StatusTimer() const { return timer_; }
  QWidget* DiagramPanel() const { return diagramPanel_; }
  QScrollArea* ScrollBox() const { return scrollBox_; }
  QMenu* RecentFilesMenu() const { return recentMenu_; }
  // The Language menu; a choice takes effect when the program starts again.
  platform::qt::LanguageMenu* Languages() const { return languageMenu_; }

  // Adds a view beside the diagram, as a tab of its own ("Map").
  void AddViewTab(QWidget* view, const QString& title);
  QTabWidget* ViewTabs() const { return tabs_; }
  // Told after every Sync(), for the views beside the diagram.
  std::function<void()> synced;

  // Asked before the window closes; true lets it close.
  std::function<bool()> closeQuery;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* AddAction(MainControl control, const char* name, const QString& caption);
  void BuildMenus();
  void BuildLanguageMenu();
  void BuildToolBar();
  void BuildClientArea();
  // Rebuilds the "Recent files" submenu when the list has changed.
  void SyncRecentFiles();
  void AddShortcuts();

  MainWindow& window_;
  // Null for the controls without an action: the panels and the "New function" submenu.
  std::array<QAction*, kMainControlCount> actions_{};
  QTabWidget* tabs_ = nullptr;
  QWidget* diagramPanel_ = nullptr;
  QWidget* zoomPanel_ = nullptr;
  QSlider* zoomSlider_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QTimer* timer_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* realizationMenu_ = nullptr;
  platform::qt::LanguageMenu* languageMenu_ = nullptr;
  std::vector<std::string> shownRecentFiles_;
  // The window was asked to close while a run went on: it closes once the run ends.
  bool closeAfterRun_ = false;
};

}  // namespace velkarn::ui
