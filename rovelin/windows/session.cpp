/*
 * Keeps the problem's tables, the table model, the implicant list and the coverage lists
 * consistent for the window's commands, the runs and the learning mode. CreateTable and LoadData
 * rebuild everything. ClearResult and RestColours return a shown result to the editing colours.
 * CheckData guards a run's start, and RecheckRepeat keeps the red repeated-row marking in step
 * with edits. MarkRow fills the coverage lists with one-based implicant numbers, which ShowChoice
 * and Summary read back. Several members use the table without checking, so one must exist before
 * they are called.
 */
#include "rovelin/windows/session.h"

#include "rovelin/core/tables.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

Session::Session(platform::Ui& ui, platform::Clock& clock, RunControls& controls)
    : ui_(ui), clock_(clock), controls_(controls) {}

Dimensions Session::CreateTable(int columns, int onesRows, int zerosRows) {
  // A new table leaves any run or learning mode and turns the commentary back on, so Comment below
  // really empties it.
  state = ProgramState::Idle;
  silent = false;
  Comment("");
  const Dimensions held = HoldDimensions(columns, onesRows, zerosRows);
  // The counts must be set before NewLists, which sizes the coverage lists from
  // problem.onesRowCount.
  table.reset();
  implicants.reset();
  coverage.reset();
  problem.columnCount = held.columns;
  problem.onesRowCount = held.onesRows;
  problem.zerosRowCount = held.zerosRows;
  table = std::make_unique<TableModel>(*this, held.columns, held.onesRows, held.zerosRows);
  NewLists();
  tableClean = true;
  problem.subsets.SetColumns(held.columns);
  ResizeTable(problem.onesRows, held.onesRows, held.columns);
  ResizeTable(problem.zerosRows, held.zerosRows, held.columns);
  ResizeTable(problem.implicants, held.onesRows, 3);
  modified = false;
  keptScore = {};
  return held;
}

Dimensions Session::LoadData(const DataFile& file) {
  const Dimensions held = CreateTable(file.columns, file.onesRows, file.zerosRows);
  // Values are taken in file order, ones rows first: three values for two ones rows and two zeros
  // rows leave the last zeros row at 0.
  std::size_t line = 0;
  auto enter = [&](bool zeros, int row) {
    const std::int64_t value = line < file.rowValues.size() ? file.rowValues[line] : 0;
    ++line;
    (zeros ? table->zerosFields : table->onesFields)[row].text = std::to_string(value);
    // Loading is false here, so FieldChanged parses the text into the row exactly as typing would.
    table->FieldChanged(zeros, row);
  };
  for (int a = 0; a < held.onesRows; ++a) enter(false, a);
  for (int a = 0; a < held.zerosRows; ++a) enter(true, a);
  // Each FieldChanged above called RowsChanged; a freshly loaded file starts unmodified.
  modified = false;
  return held;
}

void Session::FillRandomData() {
  if (!table) {
    ui_.MessageBox(Shown(texts::NoTable), Shown(texts::ErrorCaption), platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  FillRandom(static_cast<std::uint32_t>(clock_.Milliseconds()));
}

void Session::FillRandom(std::uint32_t seed) {
  // ClearResult and RestColours use the table unchecked; FillRandomData checks for it first.
  ClearResult();
  FillRandomRows(problem, seed);
  RowsChanged();
  // ShowTables writes the new rows under the loading flag and also empties the notes.
  table->ShowTables();
  RestColours();
}

void Session::ClearNotes() {
  if (table)
    for (auto& note : table->notes) note.caption.clear();
  Comment("");
}

void Session::RestColours() {
  repeatShown = false;
  table->EnableZeros(true);
  table->ColourOnes(palette::OnesBlue);
  table->ColourZeros(palette::Lime);
  table->ColourFields(palette::White);
}

void Session::ClearResult() {
  ClearMarks();
  ClearNotes();
  ClearTable(problem.implicants);
  NewLists();
  tableClean = true;
  RestColours();
}

void Session::SetEditable(bool editable) {
  if (table) table->SetEditable(editable);
  controls_.SetToolsEnabled(editable);
}

void Session::ClearMarks() {
  if (table)
    for (auto& note : table->notes) note.mark = 0;
}

bool Session::AllMarked() const {
  for (const auto& note : table->notes)
    if (note.mark != 1) return false;
  // Mark 1 means covered; with no ones rows this returns true.
  return true;
}

void Session::NewLists() {
  implicants = std::make_unique<ImplicantList>();
  coverage = std::make_unique<CoverageLists>(problem.onesRowCount);
}

void Session::ClearShownResult() {
  // Only while idle, so a run's or the learning mode's display is left alone.
  if (!tableClean && state == ProgramState::Idle && table) ClearResult();
}

void Session::RowsChanged() {
  modified = true;
  keptScore = {};
}

bool Session::CheckData() {
  if (!table) {
    ui_.MessageBox(Shown(texts::NoTable), Shown(texts::ErrorCaption), platform::Icon::Error,
                   platform::Buttons::Ok);
    // Only RunAll is raised here, while a repeated row raises every run button.
    controls_.SetDown(RunButton::RunAll, false);
    return false;
  }
  const int repeated = FindRepeatedRow(problem);
  // 0 means no row repeats; the subsets are rebuilt for the current column count before the run
  // starts.
  if (repeated == 0) {
    problem.subsets.SetColumns(problem.columnCount);
    return true;
  }
  MarkRepeatedRow(repeated);
  Comment(Shown(texts::RepeatedRow));
  RaiseRunButtons();
  return false;
}

void Session::MarkRepeatedRow(int repeated) {
  const int m1 = problem.onesRowCount;
  // The index counts ones rows first, then zeros rows: with 4 ones rows, 6 is zeros row 2.
  if (repeated < m1) {
    table->ColourOnesRow(repeated, palette::Red);
    table->onesFields[repeated].colour = palette::Red;
  } else {
    table->ColourZerosRow(repeated - m1, palette::Red);
    table->zerosFields[repeated - m1].colour = palette::Red;
  }
  repeatShown = true;
}

void Session::RecheckRepeat() {
  // RestColours clears the flag, and MarkRepeatedRow sets it again only if a row still repeats.
  if (!repeatShown || !table) return;
  repeatShown = false;
  RestColours();
  const int repeated = FindRepeatedRow(problem);
  if (repeated != 0)
    MarkRepeatedRow(repeated);
  else
    Comment("");
}

void Session::MarkRow(int w, int k) {
  // The note lists one-based numbers with commas: note "2" with k = 4 becomes "2,5". Coverage is
  // recorded even when silent.
  if (!silent) {
    std::string& note = table->notes[w].caption;
    if (!note.empty()) note += ",";
    note += std::to_string(k + 1);
  }
  coverage->Add(w, k + 1);
}

void Session::Comment(const std::string& text) {
  controls_.ClearCommentary();
  if (!silent) controls_.AddCommentaryLine(text);
}

void Session::ShowChoice(bool display) {
  // Without display only the marks change: each row a selected entry covers gets mark 1.
  if (display) table->ColourOnes(palette::ButtonFace);
  for (const ImplicantEntry& entry : implicants->Entries()) {
    const int k = entry.number;
    if (entry.selected) {
      for (int w = 0; w < problem.onesRowCount; ++w) {
        if (!coverage->Contains(w, k)) continue;
        if (display) table->ColourOnesRow(w, palette::Violet);
        table->SetMark(w, 1);
      }
      if (display) implicants->SetColour(k, palette::Violet, true);
    } else if (display) {
      implicants->SetColour(k, palette::ButtonFace, false);
    }
  }
}

void Session::RaiseRunButtons() {
  for (RunButton button : kRunButtons) controls_.SetDown(button, false);
}

SolutionSummary Session::Summary() const {
  std::vector<FoundImplicant> found;
  std::vector<int> solution;
  for (const ImplicantEntry& entry : implicants->Entries()) {
    found.push_back({entry.onesRow, entry.subset, 0});
    if (entry.selected) solution.push_back(entry.number);
  }
  return SummarizeSolution(problem, *coverage, found, solution);
}

}  // namespace rovelin
