#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/recent_files.h"
#include "platform/ports/printer.h"
#include "velkarn/document/exact_minimization.h"
#include "velkarn/engine/design.h"
#include "velkarn/windows/main_control.h"
#include "velkarn/windows/main_state.h"

namespace platform {
class Printer;
class Ui;
}  // namespace platform

namespace velkarn {

struct FunctionDocument;
class DesignDialog;
class DiagramEngine;
class FileCommands;
class InputDialog;
class LiteralEntry;

// Enabled and visible flags of one menu item, button or panel.
struct ControlState {
  bool Enabled = true;
  bool Visible = true;
  bool operator==(const ControlState&) const = default;
};

// The main window: its commands' enable states, title, status bar and help.
class MainWindow {
 public:
  MainWindow(platform::Ui& ui, FunctionDocument& document, InputDialog& inputDialog,
             LiteralEntry& literalEntry, DesignDialog& designDialog, DiagramEngine& diagramEngine,
             FileCommands& files);

  // Whether a menu item, button or panel is enabled and shown.
  ControlState& Control(MainControl control) {
    return controls_[static_cast<std::size_t>(control)];
  }
  const ControlState& Control(MainControl control) const {
    return controls_[static_cast<std::size_t>(control)];
  }

  std::string Caption;
  std::string StatusText;
  bool StatusTimerEnabled = true;
  int StatusTimerInterval = 3000;
  int Zoom = 17;
  // The text of ZoomLevel: the grid unit of the diagram in pixels, 10 to 30.
  std::string ZoomCaption() const { return "Zoom: " + std::to_string(Zoom); }
  std::string StructureName;
  std::string AdditionalText;
  // The last minimization's exact cover, when "Exact minimum" was chosen; the view
  // describes it while FunctionText is still that cover.
  std::optional<ExactMinimum> ExactCover;
  std::string HelpFile;
  unsigned DiagramBackground = 0xFFFFFF;
  // The File menu's "Recent files": function and project files opened or saved.
  platform::files::RecentFiles RecentFiles;

  void Prepare(const std::string& programDirectory);
  void OnShow();

  // The one operation that changes which commands are available.
  void SetMainState(MainState state);
  // The function text became another cover of the same function (one of the map's
  // minimal covers): a circuit of the old text no longer shows it, and the function
  // file is due a save.
  void FunctionTextReplaced();

  // Shows a short message in the status bar; the timer clears it.
  void ShowStatus(const std::string& text);
  void ClearStatus();

  // Project and function commands.
  // Whether the project was reset; a cancelled question or save dialog leaves it as it was.
  bool StartNewProject();
  void StartCanonicalFunction();
  void StartLiteralFunction();
  void OpenFunctionFile();
  // Opens a function (.vkf) or, by its extension, a project (.vkp) file named elsewhere
  // (the command line, the recent list), after the same questions as the open commands.
  void OpenFileByPath(const std::string& path);
  // A recent-list entry: opened, or removed with a message when the file has gone.
  void OpenRecentFile(const std::string& path);
  void ReopenFunctionEntry();
  void SaveFunctionFile();
  void SaveFunctionFileAs();
  void OpenProjectFile();
  void SaveProjectFile();
  void SaveProjectFileAs();
  void SaveProjectWithoutNotice();
  void OpenCanonicalEntry();
  void OpenLiteralEntry();
  void ResetProject();
  // Asked when the window is about to close; true lets it close.
  bool MayClose();
  // Whether a minimization or a literal expansion runs in the progress dialog. Commands
  // wait for its end, so that its result lands in the document it was started for.
  bool RunInProgress() const;
  // Asks the running operation to stop, as closing the progress dialog does.
  void StopRun();
  // The dialog whose operation RunInProgress reports; null where there is none.
  class ProgressDialog* Progress = nullptr;

  void ShowHelp();
  void ShowAboutBox();
  void SetUpPrinter();
  void CriticalErrorHandler();

  // ---- Realization command (realization_runs.cpp) ----
  // Shows the design dialog; OK realizes the function in the chosen structure.
  void ChooseDesignAndRealize();
  // Realizes FunctionText in the structure of Design; the project opening calls it too.
  void RunRealization();
  // The labels and picture below the tool bar; a run that succeeds refreshes it.
  // Null where nothing shows it (the command-line program).
  class DiagramViewLogic* DiagramView = nullptr;

 private:
  // The questions of Open function and Open project, then `open`.
  void OpenFunctionAfterAsking(const std::function<void()>& open);
  void OpenProjectAfterAsking(const std::function<void()>& open);
  // ---- end of the Realization command ----

 public:
  // ---- Compare structures (structure_comparison_command.cpp) ----
  // Compares every design of the design dialog for the function; the row the user
  // chooses is realized as the design dialog's OK would realize it.
  void ShowStructureComparison();
  void RealizeChosenDesign(const engine::Design& choice);
  // The comparison dialog; null where there is none (the command-line program).
  class CompareDialog* Comparison = nullptr;
  // ---- end of Compare structures ----

 public:
  // ---- Print command (print_command.cpp) ----
  // Warns before printing a wide gate network or tree, then prints the pages through
  // the diagram engine. ActivePrinter is the printer that the print dialog sets up; null
  // where there is none (the command-line program). DiagramOnPaper, chosen in the print
  // setup, says whether a large diagram is scaled to its page or tiled over pages, on
  // paper and in the project's PDF.
  void PrintDiagram();
  platform::Printer* ActivePrinter = nullptr;
  platform::PictureOnPaper DiagramOnPaper = platform::PictureOnPaper::Scaled;
  // ---- end of the Print command ----

 private:
  static std::array<ControlState, kMainControlCount> InitialControls();

  std::array<ControlState, kMainControlCount> controls_ = InitialControls();
  platform::Ui& ui_;
  FunctionDocument& document_;
  InputDialog& inputDialog_;
  LiteralEntry& literalEntry_;
  DesignDialog& designDialog_;
  DiagramEngine& diagramEngine_;
  FileCommands& files_;
};

}  // namespace velkarn
