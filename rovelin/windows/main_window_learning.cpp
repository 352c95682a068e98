/*
 * Runs the learning mode, in which the learner repeats the method by hand: mark the literals of
 * the next implicant in a ones row, mark the rows it covers, and finally choose a minimal set of
 * implicants. EnterLearningMode first solves the table silently, so ExpectedRow and ExpectedSubset
 * have answers to compare with. The state then goes from LearnImplicant to LearnRows and back
 * until every row is covered, then to LearnCover. ConfirmAnswer and GiveHint dispatch on that
 * state to a Check or a Give method. Mistakes and hints are counted in the session and shown by
 * Report, which also fills the report that can be saved.
 */
#include <algorithm>
#include <bit>
#include <sstream>

#include "rovelin/core/solution_text.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/main_window.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

// The learner's answers are checked against the implicants that the method's own run
// records, in the order of its steps; that run is played silently on entering the mode.
void MainWindow::ToggleLearningMode() {
  if (!session.InLearningMode()) {
    EnterLearningMode();
    return;
  }
  // Left unfinished: the table comes back as it was, and the score waits for the
  // learner's return to the same rows.
  session.keptScore = {true, session.mistakes, session.hints, session.solutionShownMeanwhile};
  LeaveLearningMode();
  // The result is cleared only after the mode is left and the presentation bar is back.
  session.ClearResult();
}

void MainWindow::LeaveLearningMode() {
  ShowPresentationBar(true);
  session.silent = false;
  session.state = ProgramState::Idle;
  SetDown(RunButton::RunAll, false);
}

void MainWindow::EnterLearningMode() {
  // Entering needs the idle state and data that passes the session's check.
  if (session.state != ProgramState::Idle || !session.CheckData()) return;
  // With only RunAll down and slowing off, the presenter's display branches stay off during the
  // silent solve below.
  for (RunButton b : kRunButtons) SetDown(b, b == RunButton::RunAll);
  slowed = false;
  session.ClearMarks();
  session.SetEditable(false);
  ClearTable(session.problem.implicants);
  session.NewLists();
  session.ClearNotes();

  session.state = ProgramState::Running;
  session.silent = true;
  // SolveAtOnce plays to the end before returning, since an at-once run skips every pause, wait
  // and yield. Because it is not a whole run, its end leaves the state and editability alone,
  // which is why they are set here. Its Finished step also sets minimalCount, which CheckChoice
  // compares against.
  presenter.SolveAtOnce();
  session.silent = false;

  TableModel& table = *session.table;
  table.EnableZeros(true);
  session.SetEditable(true);
  ShowPresentationBar(false);
  // Notes and marks left by the silent run are cleared again so the learner starts from a plain
  // table.
  session.ClearNotes();
  session.ClearMarks();
  table.ColourOnes(palette::ButtonFace);
  table.ColourZeros(palette::ButtonFace);
  session.implicantCount = 0;
  const Session::KeptScore kept = session.keptScore;
  // A kept score resumes the counts of an unfinished visit, otherwise they start at zero;
  // keptScore is then reset so it is used only once.
  session.mistakes = kept.kept ? kept.mistakes : 0;
  session.hints = kept.kept ? kept.hints : 0;
  session.solutionShownMeanwhile = kept.kept && kept.solutionShown;
  session.keptScore = {};
  session.state = ProgramState::LearnImplicant;
  session.tableClean = false;
  session.NewLists();
  report.clear();
  Tell(Shown(texts::MarkImplicant));
}

void MainWindow::ConfirmAnswer() {
  switch (session.state) {
    case ProgramState::LearnImplicant:
      CheckImplicant();
      break;
    case ProgramState::LearnRows:
      CheckRows();
      break;
    case ProgramState::LearnCover:
      CheckChoice();
      break;
    default:
      break;
  }
}

void MainWindow::GiveHint() {
  ++session.hints;
  switch (session.state) {
    case ProgramState::LearnImplicant:
      GiveImplicant();
      break;
    case ProgramState::LearnRows:
      GiveRows();
      break;
    case ProgramState::LearnCover:
      GiveChoice();
      break;
    default:
      break;
  }
}

void MainWindow::ShowPresentationBar(bool shown) {
  if (session.table) {
    // The value fields can be edited only while the presentation bar is shown, so the data cannot
    // change during learning.
    for (auto& field : session.table->onesFields) field.enabled = shown;
    for (auto& field : session.table->zerosFields) field.enabled = shown;
  }
  presentationBarVisible = shown;
  learningBarVisible = !shown;
}

void MainWindow::Report() {
  ClearCommentary();
  AddCommentaryLine(session.implicants->SelectedNumbers() + Shown(texts::IsMinimalSet));
  // Any set as small is accepted; the learner hears of the others.
  const MinimalChoices choices = session.Summary().choices;
  std::vector<std::vector<int>> others = choices.sets;
  std::vector<int> chosen;
  for (const ImplicantEntry& entry : session.implicants->Entries())
    if (entry.selected) chosen.push_back(entry.number);
  // The learner's set is removed only where it appears with the same numbers in the same order;
  // chosen is built in entry order.
  others.erase(std::remove(others.begin(), others.end(), chosen), others.end());
  if (!others.empty())
    AddCommentaryLine(Shown(texts::OtherMinimalSets) + ChoicesText(others) +
                      (choices.more ? Shown(texts::MoreMinimalSets) : "") + ".");
  AddCommentaryLine("");
  AddCommentaryLine(Shown(texts::FunctionIs));
  AddCommentaryLine(session.implicants->FunctionText());
  AddCommentaryLine("");
  AddCommentaryLine(Shown(texts::MistakesMade) + std::to_string(session.mistakes));
  AddCommentaryLine(Shown(texts::HintsGiven) + std::to_string(session.hints));
  if (session.solutionShownMeanwhile) AddCommentaryLine(Shown(texts::SolutionShownMeanwhile));
  report = ReportHeader();
  // The commentary was cleared at the start, so the report gets the header followed by exactly
  // this summary.
  report.insert(report.end(), commentary.begin(), commentary.end());
}

void MainWindow::ChooseLiteral(int tag) {
  TableModel& table = *session.table;
  const int n = table.ColumnCount();
  // Cell tags count row by row: with 4 columns, tag 9 is row 2, column 1.
  const int w = tag / n;
  Tell(Shown(texts::MarkImplicant));
  // A zeros row shown in red after a wrong answer is reset on the next click.
  if (table.redZeros) {
    table.ColourZeros(palette::ButtonFace);
    table.redZeros = false;
  }
  for (int a = 0; a < table.OnesRowCount(); ++a) {
    for (int c = 0; c < n; ++c) {
      Colour& colour = table.OnesCell(a, c).colour;
      // Other rows are cleared, so a choice lies in one row; in the clicked row, unchosen or
      // coverage-coloured cells turn dim blue, which CheckImplicant reads as "0".
      if (a != w)
        colour = palette::ButtonFace;
      else if (colour == palette::ButtonFace || colour == palette::Yellow ||
               colour == palette::Khaki)
        colour = palette::DimBlue;
    }
  }
  Colour& clicked = table.onesCells.at(tag).colour;
  // Each click toggles the cell between ones blue, read as "1", and dim blue.
  clicked = clicked == palette::OnesBlue ? palette::DimBlue : palette::OnesBlue;
  for (int c = 0; c < n; ++c)
    if (table.OnesCell(w, c).colour == palette::OnesBlue) return;
  // With no ones blue left the row holds no choice, so it is cleared and its mark reset.
  table.ColourOnesRow(w, palette::ButtonFace);
  table.SetMark(w, 0);
}

bool MainWindow::MoreLiterals(std::int64_t a, std::int64_t b) const {
  const ColumnSubsets& subsets = session.problem.subsets;
  // The masks 0b1011 and 0b0011, for example, give 3 literals against 2, so the first has more.
  return std::popcount(subsets.Mask(a)) > std::popcount(subsets.Mask(b));
}

void MainWindow::CheckImplicant() {
  TableModel& table = *session.table;
  const Problem& problem = session.problem;
  std::string answer;
  int w = -1;
  for (int a = 0; a < table.OnesRowCount(); ++a)
    for (int c = 0; c < table.ColumnCount(); ++c) {
      const Colour colour = table.OnesCell(a, c).colour;
      // Yellow and khaki show the rows of the last implicant, not a choice.
      if (colour == palette::ButtonFace || colour == palette::Yellow || colour == palette::Khaki)
        continue;
      w = a;
      // The answer gets one character per cell of the chosen row, in column order, such as "0101".
      answer += colour == palette::DimBlue ? '0' : '1';
    }
  // Nothing chosen is no answer, so it is no mistake either.
  if (answer.empty()) {
    Tell(Shown(texts::NothingChosen));
    return;
  }
  // Counted first and taken back only for the right answer, so every early return below counts as
  // a mistake.
  ++session.mistakes;
  // A non-empty note means an earlier implicant already covers this row.
  if (!table.notes[w].caption.empty()) {
    Tell(Shown(texts::RowAlreadyCovered));
    return;
  }
  if (ExpectedRow() < w) {
    Tell(Shown(texts::NotFirstUncoveredRow));
    return;
  }
  // Cells chosen over more than one row, or none in ones blue, name no term at all.
  const std::int64_t s = problem.subsets.IndexOfText(answer);
  if (s < 0) {
    Tell(Shown(texts::KeepSearchOrder));
    return;
  }
  for (int z = 0; z < problem.zerosRowCount; ++z) {
    if (!TermCovers(problem, w, s, problem.zerosRows, z)) continue;
    table.redZeros = true;
    // The offending zeros row is coloured red and pale green by the term's columns; ChooseLiteral
    // clears it on the next click.
    table.ColourZerosRowBySubset(z, problem.subsets.Mask(s), palette::Red, palette::PaleGreen);
    Tell(Shown(texts::TermCoversZerosRow));
    return;
  }
  // This runs before the exact comparison, so a term with too many literals gets its own message.
  if (MoreLiterals(s, ExpectedSubset())) {
    Tell(Shown(texts::TooManyLiterals));
    return;
  }
  if (s != ExpectedSubset()) {
    Tell(Shown(texts::KeepSearchOrder));
    return;
  }
  session.implicants->Add(w, s, session.implicantCount, TermText(problem, w, s), !session.silent);
  table.ColourOnes(palette::ButtonFace);
  session.state = ProgramState::LearnRows;
  // Takes back the mistake counted above.
  --session.mistakes;
  Tell(Shown(texts::RightImplicantMarkAbsorbed));
}

// Places the expected implicant and shows its literals without counting a mistake; GiveHint has
// already counted the hint.
void MainWindow::GiveImplicant() {
  TableModel& table = *session.table;
  const Problem& problem = session.problem;
  table.ColourZeros(palette::ButtonFace);
  session.implicants->Add(ExpectedRow(), ExpectedSubset(), session.implicantCount,
                          TermText(problem, ExpectedRow(), ExpectedSubset()), !session.silent);
  table.ColourOnes(palette::ButtonFace);
  table.ColourOnesRowBySubset(ExpectedRow(), problem.subsets.Mask(ExpectedSubset()),
                              palette::OnesBlue, palette::DimBlue);
  session.state = ProgramState::LearnRows;
  Tell(Shown(texts::RightImplicantMarkCovered));
}

void MainWindow::ToggleRowMark(int tag) {
  TableModel& table = *session.table;
  const int w = tag / table.ColumnCount();
  const int L = session.implicantCount;
  Tell(Shown(texts::MarkCoveredRows));
  const Colour colour = table.onesCells.at(tag).colour;
  // Any colour other than yellow or khaki counts as unmarked. Marking colours the whole row yellow
  // and khaki by the expected term's columns, so column 0 is never left in the button face colour,
  // and that is what CheckRows reads.
  if (colour != palette::Yellow && colour != palette::Khaki) {
    session.MarkRow(w, L);
    table.ColourOnesRowBySubset(w, session.problem.subsets.Mask(ExpectedSubset()), palette::Yellow,
                                palette::Khaki);
  } else {
    UnmarkRow(w, L);
    table.ColourOnesRow(w, palette::ButtonFace);
  }
}

void MainWindow::UnmarkRow(int w, int k) {
  // Notes hold 1-based implicant numbers, hence k + 1.
  if (!session.coverage->Contains(w, k + 1)) return;
  // The note lists numbers joined by ","; the last entry of this number goes.
  std::vector<std::string> numbers;
  std::istringstream note(session.table->notes[w].caption);
  for (std::string number; std::getline(note, number, ',');) numbers.push_back(number);
  const std::string wanted = std::to_string(k + 1);
  for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
    if (*it == wanted) {
      // std::next(it).base() is the forward iterator to the element it points at; with k = 2, the
      // note "1,3,2,3" becomes "1,3,2".
      numbers.erase(std::next(it).base());
      break;
    }
  std::string text;
  for (const std::string& number : numbers) text += (text.empty() ? "" : ",") + number;
  session.table->notes[w].caption = text;
  session.coverage->RemoveLast(w);
}

void MainWindow::CheckRows() {
  TableModel& table = *session.table;
  const Problem& problem = session.problem;
  bool right = true;
  for (int w = 0; w < problem.onesRowCount && right; ++w) {
    const bool marked = table.OnesCell(w, 0).colour != palette::ButtonFace;
    // A row's mark must match whether the expected term covers it; the loop stops at the first
    // mismatch.
    right = marked == TermCovers(problem, ExpectedRow(), ExpectedSubset(), problem.onesRows, w);
  }
  if (!right) {
    Tell(Shown(texts::WrongRows));
    ++session.mistakes;
    return;
  }
  table.ColourOnes(palette::ButtonFace);
  // Rows marked through MarkRow stay recorded as covered by the implicant just confirmed.
  ++session.implicantCount;
  session.state = ProgramState::LearnImplicant;
  if (!session.coverage->AllCovered()) {
    Tell(Shown(texts::FindNextImplicant));
  } else {
    table.ColourZeros(palette::ButtonFace);
    table.ColourOnes(palette::ButtonFace);
    session.state = ProgramState::LearnCover;
    Tell(Shown(texts::ChooseMinimalSet));
  }
}

void MainWindow::GiveRows() {
  TableModel& table = *session.table;
  const Problem& problem = session.problem;
  const int L = session.implicantCount;
  table.ColourOnes(palette::ButtonFace);
  // This implicant's marks are first removed from every row, so no wrong mark of the learner
  // survives.
  for (int w = 0; w < problem.onesRowCount; ++w) UnmarkRow(w, L);
  for (int w = 0; w < problem.onesRowCount; ++w) {
    if (!TermCovers(problem, ExpectedRow(), ExpectedSubset(), problem.onesRows, w)) continue;
    session.MarkRow(w, L);
    table.ColourOnesRowBySubset(w, problem.subsets.Mask(ExpectedSubset()), palette::Yellow,
                                palette::Khaki);
  }
  ++session.implicantCount;
  session.state = ProgramState::LearnImplicant;
  if (session.coverage->AllCovered()) {
    session.state = ProgramState::LearnCover;
    Tell(Shown(texts::ChooseMinimalSet));
  } else {
    Tell(Shown(texts::FindNextImplicant));
  }
}

void MainWindow::CheckChoice() {
  // Counted the same way as in CheckImplicant: taken back only when the choice is accepted.
  ++session.mistakes;
  if (!session.AllMarked()) {
    Tell(Shown(texts::NotAllCovered));
    return;
  }
  // minimalCount comes from the silent solve's Finished step; any covering set of that size is
  // accepted.
  if (session.implicants->SelectedCount() == session.minimalCount) {
    --session.mistakes;
    Report();
    LeaveLearningMode();
  } else {
    Tell(Shown(texts::FewerSuffice) + session.implicants->SelectedNumbers() + ".");
  }
}

void MainWindow::GiveChoice() {
  // The choice is reset and the reduction replayed silently over the implicants found;
  // LeaveLearningMode afterwards turns silent off again.
  session.ClearMarks();
  for (int k = 1; k <= session.implicants->Count(); ++k) session.implicants->Select(k, false);
  session.silent = true;
  presenter.ReduceAtOnce();
  session.ShowChoice(true);
  Report();
  LeaveLearningMode();
}

}  // namespace rovelin
