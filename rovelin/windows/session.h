#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "rovelin/core/coverage_lists.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/problem.h"
#include "rovelin/core/solution_summary.h"
#include "rovelin/windows/implicant_list.h"
#include "rovelin/windows/run_controls.h"
#include "rovelin/windows/table_model.h"

namespace rovelin {

enum class ProgramState {
  Idle,            // the table may be edited
  Running,         // a run is in progress
  LearnImplicant,  // the learner looks for the next implicant
  LearnRows,       // the learner marks the rows the new implicant covers
  LearnCover,      // the learner chooses the minimal set of implicants
};

// What the window shows and edits, without its widgets: the problem's tables, the
// table view's model, the implicant list, the coverage lists, the learning mode's
// counts and the commentary, with the operations on them that the window's commands,
// the runs and the learning mode share.
class Session {
 public:
  Session(platform::Ui& ui, platform::Clock& clock, RunControls& controls);

  Problem problem;
  ProgramState state = ProgramState::Idle;
  bool tableClean = true;  // no result on screen: the table may be edited at once
  int minimalCount = 0;    // size of the solution the last reduction chose
  int mistakes = 0;
  int hints = 0;
  int implicantCount = 0;  // implicants found (or completed by the learner) so far
  bool silent = false;     // no commentary, no notes, entries created hidden
  bool loading = false;    // the fields are being filled from the tables
  bool modified = false;
  bool repeatShown = false;  // a repeated row is shown in red
  // The learning mode's score while the learner is out of the mode: it comes back on
  // re-entering with the same rows, with whether a run showed the solution meanwhile.
  struct KeptScore {
    bool kept = false;
    int mistakes = 0;
    int hints = 0;
    bool solutionShown = false;
  } keptScore;
  bool solutionShownMeanwhile = false;  // for the report of the learning session   // the rows
                                        // changed since the table was created, opened or saved
  std::unique_ptr<TableModel> table;
  std::unique_ptr<ImplicantList> implicants;
  std::unique_ptr<CoverageLists> coverage;

  bool InLearningMode() const { return state >= ProgramState::LearnImplicant; }

  // "Tworzenie tabeli": returns the dimensions actually created.
  Dimensions CreateTable(int columns, int onesRows, int zerosRows);
  // Creates the table as CreateTable does and fills its rows through their value fields.
  Dimensions LoadData(const DataFile& file);
  // "Losowanie danych": random rows, seeded from the clock (or the given seed).
  void FillRandomData();
  void FillRandom(std::uint32_t seed);

  void ClearNotes();
  void RestColours();
  void ClearResult();
  void SetEditable(bool editable);
  void ClearMarks();
  bool AllMarked() const;
  // Frees and creates the implicant list and the coverage lists.
  void NewLists();
  // A click on the empty table area clears a shown result while no run is in progress.
  void ClearShownResult();
  // The rows changed: the table is modified and a kept score no longer applies.
  void RowsChanged();
  // Refuses a missing table or a repeated row (shown in red); prepares the subsets.
  bool CheckData();
  // After an edit: the red marks follow the rows, and go with the commentary once no
  // row repeats.
  void RecheckRepeat();
  // Records that implicant k+1 covers ones row w: in its note (unless silent) and in its
  // coverage list.
  void MarkRow(int w, int k);
  // Empties the commentary and, unless silent, writes the text as its only line.
  void Comment(const std::string& text);
  // Marks the rows that the selected implicants cover; when shown, also colours them
  // violet (other ones cells button face) and colours the entries.
  void ShowChoice(bool display);
  void RaiseRunButtons();
  // The minimal sets of the implicants in the list as large as the selected ones, and
  // the smaller function over all prime implicants, if any.
  SolutionSummary Summary() const;

 private:
  void MarkRepeatedRow(int repeated);

  platform::Ui& ui_;
  platform::Clock& clock_;
  RunControls& controls_;
};

}  // namespace rovelin
