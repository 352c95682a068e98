#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <vector>

#include "platform/ports/clock.h"
#include "platform/qt/qt_ui.h"
#include "rovelin/ui/table_view.h"
#include "rovelin/windows/main_window.h"

class QAction;
class QMenu;
class QSplitter;
class QTextEdit;
class QScrollArea;
class QSlider;
class QSpinBox;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace platform::qt {
class LanguageMenu;
}  // namespace platform::qt

namespace rovelin::ui {

// One entry of the implicant list on the right panel; a click reaches the logic.
class ImplicantLabel : public QLabel {
  Q_OBJECT

 public:
  ImplicantLabel(int number, QWidget* parent);

 signals:
  void Clicked(int number);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int number_;
};

// The program's only window on screen: the presentation and learning tool bars, the
// table view in its scroll box, the commentary memo and the implicant panel. It holds
// no rule: every event goes to the window logic, Refresh shows its state, and a timer
// resumes a run when the presenter asks for it.
class MainWindowView : public QMainWindow {
  Q_OBJECT

 public:
  // Settings are read from and written to this file (INI); with none, the window starts
  // with its defaults and keeps nothing. The run's pacing reads `clock`, by default the
  // machine's.
  explicit MainWindowView(const QString& settingsFile = {}, platform::Clock* clock = nullptr);
  ~MainWindowView() override;

  // Where the program keeps its settings for this user.
  static QString DefaultSettingsFile();
  // Writes the window's settings (done on closing).
  void SaveSettings();

  MainWindow& Window() { return window_; }
  // The Language menu; a choice takes effect when the program starts again.
  platform::qt::LanguageMenu* Languages() const { return languageMenu_; }
  // Shows the logic's state in the widgets.
  void Refresh();

  TableView* Table() const { return table_; }
  QToolButton* RunButtonWidget(RunButton b) const { return runButtons_[static_cast<int>(b)]; }
  QTextEdit* Commentary() const { return commentary_; }
  const std::vector<ImplicantLabel*>& Implicants() const { return implicantLabels_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddLanguageButton();
  QToolButton* AddButton(QToolBar* bar, const char* name, const QString& hint, const QIcon& icon,
                         const QKeySequence& keys = {});
  QSpinBox* AddSpin(QToolBar* bar, const char* name, const QString& hint, SpinField& field);
  void BuildPresentationBar();
  void BuildLearningBar();
  void BuildClientArea();
  // Runs a handler of the logic, then shows the result.
  template <typename F>
  void Handle(F&& handler) {
    handler();
    Refresh();
  }
  void RefreshImplicants();
  // The print dialog for the last report; it prints on paper or into a PDF file.
  void PrintReport();
  void FillRecentMenu();
  // Shows the commentary's lines, a function's terms kept whole at the memo's width.
  void ShowCommentary();
  void PinHeaders();
  // Scrolls the rows of the check a run shows into sight.
  void KeepInSight(const TableModel::CheckedRows& rows);
  // Whether the settings gave the window its place.
  bool RestoreSettings();
  void RefreshResumeTimer();

  platform::qt::QtUi ui_;
  platform::SystemClock clock_;
  MainWindow window_;
  QTimer resumeTimer_;
  int resumeSerial_ = 0;

  QToolBar* presentationBar_ = nullptr;
  QToolBar* learningBar_ = nullptr;
  std::array<QToolButton*, 5> runButtons_{};
  QSpinBox* variablesSpin_ = nullptr;
  QSpinBox* onesRowsSpin_ = nullptr;
  QSpinBox* zerosRowsSpin_ = nullptr;
  std::vector<QWidget*> tools_;
  platform::qt::LanguageMenu* languageMenu_ = nullptr;
  QSlider* slider_ = nullptr;
  QLabel* tempoLabel_ = nullptr;
  QLabel* runStatus_ = nullptr;
  QAction* sliderAction_ = nullptr;
  QWidget* spacer_ = nullptr;
  QString settingsFile_;
  QToolButton* recentButton_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QSplitter* tableSplitter_ = nullptr;
  QSplitter* panelSplitter_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  QPointer<TableView> table_;
  int tableVersion_ = -1;
  TableModel::CheckedRows shownCheck_;
  QTextEdit* commentary_ = nullptr;
  QWidget* reportBar_ = nullptr;
  std::vector<std::string> shownCommentary_;
  QString commentaryText_;
  QWidget* implicantPanel_ = nullptr;
  QVBoxLayout* implicantLayout_ = nullptr;
  std::vector<ImplicantLabel*> implicantLabels_;
};

}  // namespace rovelin::ui
