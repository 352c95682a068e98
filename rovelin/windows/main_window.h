#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/recent_files.h"
#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "rovelin/core/palette.h"
#include "rovelin/windows/run_controls.h"
#include "rovelin/windows/run_presenter.h"
#include "rovelin/windows/session.h"

namespace rovelin {

// An integer spin field: its value is always held to its range.
struct SpinField {
  int value;
  int minValue;
  int maxValue;
  Colour colour = palette::WindowBackground;

  void Set(int v) { value = v < minValue ? minValue : (v > maxValue ? maxValue : v); }
};

// The main window's logic: the state of its tool bars, slider and commentary memo, the
// session it edits, the presenter that plays runs, and the window's event handlers:
// table creation, random data, the slow-down switch, closing, the run buttons, the
// learning mode and the file commands. The Qt view shows this state, forwards its
// events, and runs the timer that resumes a run.
class MainWindow : public RunControls {
 public:
  MainWindow(platform::Ui& ui, platform::Clock& clock);

  Session session;
  RunPresenter presenter;

  std::string caption = "Rovelin";
  // The file the table was read from or last saved to; empty for a table not yet saved.
  std::string filePath;
  SpinField variablesField{8, 2, 20};
  SpinField onesRowsField{7, 1, 50, palette::OnesBlue};
  SpinField zerosRowsField{3, 1, 50, palette::Lime};
  std::array<bool, 5> down{};
  std::array<bool, 5> runEnabled{true, true, true, true, true};
  // The open button, the three spin fields, table creation, random data and the mode.
  bool toolsEnabled = true;
  bool slowed = false;
  bool sliderVisible = false;
  int sliderPosition = 15;
  int spacerWidth = 81;
  bool presentationBarVisible = true;
  bool learningBarVisible = false;
  // The commentary memo's lines.
  std::vector<std::string> commentary;
  // Grows whenever a new table view replaces the old one.
  int tableVersion = 0;
  // The resumption the presenter asked for: whether it is pending, after how long;
  // the serial grows with every request or cancellation.
  struct ResumeRequest {
    bool pending = false;
    int milliseconds = 0;
    int serial = 0;
  } resume;

  // RunControls.
  bool IsDown(RunButton b) const override { return down[Index(b)]; }
  void SetDown(RunButton b, bool isDown) override { down[Index(b)] = isDown; }
  void SetEnabled(RunButton b, bool enabled) override { runEnabled[Index(b)] = enabled; }
  bool Slowed() const override { return slowed; }
  int Tempo() const override { return sliderPosition; }
  void SetToolsEnabled(bool enabled) override { toolsEnabled = enabled; }
  void ClearCommentary() override { commentary.clear(); }
  // A line holding "\r\n" becomes several memo lines, each without double blanks.
  void AddCommentaryLine(const std::string& line) override;
  void ScheduleResume(int milliseconds) override;
  void CancelResume() override;

  // The tempo's pause between steps as the user reads it: "0,75 s".
  std::string TempoText() const;
  // Whether a run is going on or waits for a run button; empty when none runs.
  std::string RunStatus() const;
  // The status bar: a run's state while one runs, else what the user does next.
  std::string StatusText() const;

  // Event handlers of the window.
  void CreateTable();
  // Random rows replace the table's; the table becomes untitled.
  void FillRandomData();
  void ToggleSlowDown();
  // A run in progress finishes at once, silently.
  void Close();
  void ClearShownResult() { session.ClearShownResult(); }
  void OpenHelp();
  // A press of a run button: the group's rule (the button that was down comes up),
  // then the presenter.
  void PressRunButton(RunButton b);
  // The timer that the presenter asked for has run out.
  void ResumeTimerElapsed();
  // Clicks on the table's cells and on an implicant entry (1-based number).
  void PressOnesCell(int tag);
  void PressZerosCell(int tag);
  void ChooseImplicant(int k);

  // The learning mode: entering it, or leaving it unfinished (the score is kept for a
  // return to the same rows).
  void ToggleLearningMode();
  void ConfirmAnswer();
  void GiveHint();
  void ShowPresentationBar(bool shown);
  void EnterLearningMode();
  // Back to the presentation, the table as the mode leaves it.
  void LeaveLearningMode();
  void Report();
  // Saves the last report as text; its lines end with "\r\n".
  void SaveReport();
  // The last report as a document: heading, table, rows, then the report's lines.
  // Empty when no learning session has ended since the table was created or opened.
  std::vector<std::string> report;
  void ChooseLiteral(int tag);
  void ToggleRowMark(int tag);
  void CheckImplicant();
  void GiveImplicant();
  void CheckRows();
  void GiveRows();
  void CheckChoice();
  void GiveChoice();
  void UnmarkRow(int w, int k);
  bool MoreLiterals(std::int64_t a, std::int64_t b) const;

  // The file commands.
  void ChooseFileToOpen();
  // Writes the table to its own file; a table not yet saved asks for a name as SaveAs.
  // A save that fails changes nothing but the message it shows.
  void Save();
  void SaveAs();
  // Before an edited table is replaced or the window closes: asks whether to save the
  // changes. False when the user cancels or the save did not happen.
  bool MayDiscardTable();
  // A file named on the command line: one that cannot be read is named in the message.
  void OpenNamedFile(const std::string& path);
  // Opens a data file by its path: from the open dialog, the recent files or the
  // command line. A file that cannot be read or is no data file leaves the table as it
  // was and says why.
  void OpenFile(const std::string& path);
  // Entry `index` of the recent files; a file that is gone leaves the list with a message.
  void OpenRecent(std::size_t index);

  platform::files::RecentFiles recentFiles;
  // The folder the file dialogs open in: the one last used, "." before.
  std::string lastFolder = ".";

 private:
  static int Index(RunButton b) { return static_cast<int>(b); }
  // The implicant the learner has to find next: its ones row and column subset.
  int ExpectedRow() const { return session.problem.implicants[session.implicantCount][0]; }
  std::int64_t ExpectedSubset() const {
    return session.problem.implicants[session.implicantCount][1];
  }
  platform::FileDialogOptions FileOptions(const std::string& title) const;
  // The learning mode's message followed by the next step of the phase.
  void Tell(const std::string& message);
  // The next step of the learning mode's phase: its line in the commentary and in the
  // status bar, with the number they name (a ones row's or an implicant's); nothing
  // outside the mode.
  struct StepTexts {
    const char* commentary;
    const char* status;
    int number;
  };
  std::optional<StepTexts> LearningStep() const;
  // The heading lines of a report on the current table.
  std::vector<std::string> ReportHeader() const;
  // A file was opened or saved: it heads the recent files, its folder is the dialogs' next.
  void Remember(const std::string& path);
  // Writes the table to the path; on success the path becomes the table's own.
  bool SaveTo(const std::string& path);
  void SetFilePath(const std::string& path);

  platform::Ui& ui_;
};

}  // namespace rovelin
