/*
 * Plays a method run on the window step by step. A Present method turns each MethodStep from
 * MethodRun::Next into a queue of ops: Do actions that change the table and commentary, and
 * PauseIf and WaitIf conditions. When such a condition holds, Play stops for a tempo timer or
 * until a run button is pressed. Play drains the queue and fetches the next step when it is empty;
 * Resume, called from the timer or after a button press, continues at the next op. The buttons
 * that are down when each op runs decide what is shown and where the run halts; at-once runs skip
 * every pause, wait and yield.
 */
#include "rovelin/windows/run_presenter.h"

#include "rovelin/core/solution_text.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

namespace {

// Events are handled at least this often while a run plays its steps.
constexpr int kYieldMilliseconds = 10;

// A tempo pause of p lasts p * 50 ms, counted in slices of 20 ms.
int PauseMilliseconds(int tempo) { return (tempo * 50 + 19) / 20 * 20; }

}  // namespace

RunPresenter::RunPresenter(Session& session, RunControls& controls, platform::Clock& clock)
    : session_(session), controls_(controls), clock_(clock) {}

void RunPresenter::RunButtonPressed(RunButton button) {
  // From idle, a press starts a whole run, or raises the button again if the data is refused.
  if (session_.state == ProgramState::Idle) {
    if (session_.CheckData())
      Start();
    else
      controls_.SetDown(button, false);
    return;
  }
  // A press during a pause cuts it short at once.
  if (stop_ == Stop::Pause) {
    stop_ = Stop::CutShort;
    controls_.ScheduleResume(0);
  } else if (stop_ == Stop::Wait && !NoneDown()) {
    controls_.ScheduleResume(0);
  }
}

void RunPresenter::Resume() {
  // A resume with no run, or while nothing is stopped, is ignored.
  if (!method_ || stop_ == Stop::None) return;
  // The button pressed to end a wait sets the pacing from here on; with none down
  // (pressed twice) the wait goes on.
  if (stop_ == Stop::Wait && NoneDown()) return;
  if (stop_ == Stop::Yield) {
    lastYield_ = clock_.Milliseconds();
    // The first step after a yield is taken without checking for another yield.
    resumedFromYield_ = true;
  }
  stop_ = Stop::None;
  Play();
}

void RunPresenter::Finish() {
  if (!method_) return;
  controls_.CancelResume();
  // With atOnce_ set, Play runs the rest without pauses or waits; Do actions still run, so the
  // table reaches its final state.
  atOnce_ = true;
  stop_ = Stop::None;
  Play();
}

void RunPresenter::SolveAtOnce() {
  session_.implicantCount = 0;
  // Not a whole run, so End leaves the session's state as it was.
  Begin(std::make_unique<MethodRun>(session_.problem), false, true);
}

void RunPresenter::ReduceAtOnce() {
  // Starts from the coverage recorded so far and the number of implicants counted.
  Begin(std::make_unique<MethodRun>(*session_.coverage, session_.implicantCount), false, true);
}

void RunPresenter::StartReduction() {
  Begin(std::make_unique<MethodRun>(*session_.coverage, session_.implicantCount), false, false);
}

void RunPresenter::Start() {
  session_.RestColours();
  session_.ClearMarks();
  session_.state = ProgramState::Running;
  session_.SetEditable(false);
  ClearTable(session_.problem.implicants);
  session_.NewLists();
  session_.ClearNotes();
  session_.implicantCount = 0;
  // A silent start leaves the table's colours alone.
  if (!session_.silent) {
    session_.table->ColourOnes(palette::ButtonFace);
    session_.table->ColourZeros(palette::ButtonFace);
  }
  // Plays at once until the first stop, so Start returns only then.
  Begin(std::make_unique<MethodRun>(session_.problem), true, false);
}

void RunPresenter::Begin(std::unique_ptr<MethodRun> method, bool wholeRun, bool atOnce) {
  method_ = std::move(method);
  wholeRun_ = wholeRun;
  atOnce_ = atOnce;
  // A run that is replaced drops its queued ops and its stop.
  ops_.clear();
  stop_ = Stop::None;
  resumedFromYield_ = false;
  lastYield_ = clock_.Milliseconds();
  Play();
}

StepDetail RunPresenter::Detail() const {
  // These two flags go to MethodRun::Next. The first holds when the run is slowed, StepByStep or
  // CheckImplicant is down, or no button is down; the second when the run is slowed with a
  // non-zero tempo, StepByStep or Reduction is down, or no button is down.
  return {Slowed() || StepByStepDown() || CheckImplicantDown() || NoneDown(),
          (Slowed() && controls_.Tempo() > 0) || StepByStepDown() || ReductionDown() || NoneDown()};
}

void RunPresenter::Play() {
  while (method_) {
    if (ops_.empty()) {
      // The window handles its events before a subset is tried, at most every 10 ms.
      if (!atOnce_ && !resumedFromYield_ && method_->AtSubsetStart() &&
          clock_.Milliseconds() - lastYield_ >= kYieldMilliseconds) {
        stop_ = Stop::Yield;
        controls_.ScheduleResume(0);
        return;
      }
      resumedFromYield_ = false;
      // Present only queues ops; the loop drains them before it asks for the next step.
      const std::optional<MethodStep> step = method_->Next(Detail());
      if (!step) {
        End();
        return;
      }
      Present(*step);
      continue;
    }
    // The op leaves the queue before it runs, so after a stop the run continues at the next op.
    const Op op = std::move(ops_.front());
    ops_.pop_front();
    if (op.kind == Op::Do) {
      op.action();
    } else if (!atOnce_ && op.action()) {
      if (op.kind == Op::WaitIf) {
        // The buttons are raised so that a press is needed to go on; RunButtonPressed then
        // schedules the resume.
        session_.RaiseRunButtons();
        stop_ = Stop::Wait;
        return;
      }
      const int milliseconds = PauseMilliseconds(controls_.Tempo());
      // A zero-length pause does not stop the run, and the loop continues.
      if (milliseconds > 0) {
        stop_ = Stop::Pause;
        controls_.ScheduleResume(milliseconds);
        return;
      }
    }
  }
}

void RunPresenter::End() {
  method_.reset();
  ops_.clear();
  stop_ = Stop::None;
  // Only a whole run hands the table back; other runs leave that to their caller.
  if (!wholeRun_) return;
  // While a learning score is kept, playing the whole solution is noted in it.
  if (session_.keptScore.kept) session_.keptScore.solutionShown = true;
  session_.table->EnableZeros(true);
  session_.SetEditable(true);
  session_.RaiseRunButtons();
  session_.state = ProgramState::Idle;
  session_.tableClean = false;
}

void RunPresenter::Do(std::function<void()> action) {
  ops_.push_back({Op::Do, [action = std::move(action)] {
                    action();
                    return false;
                  }});
}

void RunPresenter::PauseIf(std::function<bool()> condition) {
  ops_.push_back({Op::PauseIf, std::move(condition)});
}

void RunPresenter::WaitIf(std::function<bool()> condition) {
  ops_.push_back({Op::WaitIf, std::move(condition)});
}

void RunPresenter::ReductionPause() {
  // Both depend on decision_, which the preceding Do sets, so a reduction step halts only if it
  // was shown.
  PauseIf([this] { return decision_ && Slowed() && !StepByStepDown() && !ReductionDown(); });
  WaitIf([this] { return decision_ && (StepByStepDown() || ReductionDown()); });
}

const std::string& RunPresenter::Term(int r, std::int64_t s) {
  // Caches the last term text; the returned reference is overwritten by the next call with other
  // arguments, so a caller that keeps it takes a copy, as PresentRecord does.
  if (r != termRow_ || s != termSubset_) {
    term_ = TermText(session_.problem, r, s);
    termRow_ = r;
    termSubset_ = s;
  }
  return term_;
}

void RunPresenter::ShowCheck(int i, std::uint64_t subset, int k) {
  TableModel& table = *session_.table;
  table.ColourZeros(palette::ButtonFace);
  table.ColourOnesRowBySubset(i, subset, palette::OnesBlue, palette::DimBlue);
  table.ColourZerosRowBySubset(k, subset, palette::Lime, palette::PaleGreen);
  // checkedRows records the ones row and the zeros row being compared.
  table.checkedRows = {i, k};
}

void RunPresenter::Present(const MethodStep& step) {
  switch (step.kind) {
    case StepKind::TermChecked:
      return PresentCheck(step);
    case StepKind::ImplicantFound:
      return PresentFound(step);
    case StepKind::ImplicantRecorded:
      return PresentRecord(step);
    case StepKind::SearchDone:
      return PresentSearchDone();
    case StepKind::EssentialChosen:
      return PresentEssential(step);
    case StepKind::EssentialRowsMarked:
      return PresentEssentialRows(step);
    case StepKind::SubsetTried:
      return PresentSubset(step);
    case StepKind::Finished:
      return PresentFinished(step);
  }
}

void RunPresenter::PresentCheck(const MethodStep& step) {
  // bad means the term covers a zeros row.
  const bool bad = step.coversZerosRow;
  Do([this, step, bad] {
    const int i = step.onesRow;
    const std::uint64_t subset = step.columns;
    if (Slowed() || StepByStepDown() || NoneDown()) {
      ShowCheck(i, subset, step.zerosRow);
      session_.Comment(Shown(texts::CheckingPrefix) + SpokenTerm(Term(i, step.subset)) +
                       Shown(texts::CheckingIsPrime) + Shown(texts::CheckingCondition));
    }
  });
  // Step by step, the question stays on screen until the next press brings its answer.
  WaitIf([this, bad] { return bad && StepByStepDown(); });
  Do([this, step, bad] {
    const int i = step.onesRow;
    const std::uint64_t subset = step.columns;
    if (bad && (Slowed() || StepByStepDown() || CheckImplicantDown())) {
      session_.Comment(SpokenTerm(Term(i, step.subset)) + Shown(texts::CoversZerosRow));
      ShowCheck(i, subset, step.zerosRow);
      const int n = session_.problem.columnCount;
      for (int c = 0; c < n; ++c) {
        // Column c is bit n-1-c of the mask, so the first column is the highest bit: with n = 4,
        // the mask 0b1010 selects columns 0 and 2.
        if (!((subset >> (n - 1 - c)) & 1U)) continue;
        session_.table->ZerosCell(step.zerosRow, c).colour = palette::Red;
        session_.table->OnesCell(i, c).colour = palette::Red;
      }
    }
  });
  // A slowed run pauses after each check unless a button that waits here is down.
  PauseIf([this, bad] {
    return (Slowed() && bad && !StepByStepDown() && !CheckImplicantDown()) ||
           (Slowed() && !bad && !StepByStepDown());
  });
  WaitIf([this, bad] { return StepByStepDown() || (CheckImplicantDown() && bad) || NoneDown(); });
}

void RunPresenter::PresentFound(const MethodStep& step) {
  Do([this, step] {
    if (!(Slowed() || StepByStepDown() || CheckImplicantDown() || NextImplicantDown())) return;
    session_.Comment(SpokenTerm(Term(step.onesRow, step.subset)) + Shown(texts::IsPrimeImplicant) +
                     Shown(texts::CoversNoZerosRow));
    // CheckImplicant stays disabled while a found implicant is shown and is enabled again when it
    // is recorded.
    controls_.SetEnabled(RunButton::CheckImplicant, false);
    session_.table->ColourZeros(palette::ButtonFace);
    session_.table->ColourOnesRowBySubset(step.onesRow, step.columns, palette::Yellow,
                                          palette::Khaki);
  });
  PauseIf([this] { return Slowed() && NoneDown(); });
  // Every state of the buttons except Reduction or RunAll down halts here, including none down.
  WaitIf([this] { return !(ReductionDown() || RunAllDown()); });
}

void RunPresenter::PresentRecord(const MethodStep& step) {
  Do([this, step] {
    // step.implicant is 1-based; L indexes problem.implicants and the implicant list.
    const int L = step.implicant - 1;
    const std::string term = Term(step.onesRow, step.subset);
    session_.problem.implicants[L] = {step.onesRow, static_cast<std::int32_t>(step.subset), 0};
    session_.implicants->Add(step.onesRow, step.subset, L, term, !session_.silent);
    const bool show = Slowed() || StepByStepDown() || CheckImplicantDown() || NextImplicantDown();
    if (show)
      session_.Comment(Shown(texts::RecordingPrefix) + SpokenTerm(term) +
                       Shown(texts::RecordingNumber) + std::to_string(L + 1) +
                       Shown(texts::RecordingRows));
    const std::uint64_t subset = step.columns;
    for (int w = 0; w < session_.problem.onesRowCount; ++w) {
      // step.rows holds one bit per ones row: bit w is row w.
      if (!((step.rows >> w) & 1U)) continue;
      session_.MarkRow(w, L);
      if (show) session_.table->ColourOnesRowBySubset(w, subset, palette::Yellow, palette::Khaki);
    }
    controls_.SetEnabled(RunButton::CheckImplicant, true);
    // decision_ is set inside the Do, so the wait and pause below see the buttons as they were
    // when the implicant was recorded.
    decision_ = StepByStepDown() || CheckImplicantDown() || NextImplicantDown();
  });
  WaitIf([this] { return decision_; });
  PauseIf([this] { return !decision_ && Slowed(); });
  Do([this, step] {
    // The count advances only after any wait on the recorded implicant.
    session_.implicantCount = step.implicant;
    if (Slowed() || StepByStepDown() || CheckImplicantDown() || NextImplicantDown())
      session_.table->ColourOnes(palette::ButtonFace);
  });
}

void RunPresenter::PresentSearchDone() {
  Do([this] {
    controls_.SetEnabled(RunButton::CheckImplicant, false);
    controls_.SetEnabled(RunButton::NextImplicant, false);
    if (!(Slowed() || StepByStepDown() || CheckImplicantDown() || NextImplicantDown() ||
          ReductionDown()))
      return;
    session_.table->ColourOnes(palette::Violet);
    session_.table->ColourZeros(palette::ButtonFace);
    session_.Comment(Shown(texts::SearchDone));
  });
  PauseIf([this] {
    return Slowed() &&
           !(StepByStepDown() || CheckImplicantDown() || NextImplicantDown() || ReductionDown());
  });
  WaitIf([this] {
    return StepByStepDown() || CheckImplicantDown() || NextImplicantDown() || ReductionDown();
  });
}

void RunPresenter::PresentEssential(const MethodStep& step) {
  Do([this, step] {
    // The list text is kept for the comment of the next step.
    essential_ = NumberList(step.numbers);
    for (int k : step.numbers) {
      // Essentials get -1 in the third field, as set-aside implicants do in the next step;
      // selection happens whether or not the step is shown.
      session_.problem.implicants[k - 1][2] = -1;
      session_.implicants->Select(k, true);
    }
    decision_ = Slowed() || StepByStepDown() || ReductionDown();
    if (!decision_) return;
    session_.table->ColourOnes(palette::ButtonFace);
    for (int w = 0; w < session_.problem.onesRowCount; ++w)
      if ((step.rows >> w) & 1U) session_.table->ColourOnesRow(w, palette::Violet);
    session_.Comment(essential_.empty() ? Shown(texts::NoEssentialRows)
                                        : Shown(texts::EssentialRowsPrefix) + essential_ +
                                              Shown(texts::EssentialRowsSuffix));
  });
  ReductionPause();
}

void RunPresenter::PresentEssentialRows(const MethodStep& step) {
  Do([this, step] {
    for (int w = 0; w < session_.problem.onesRowCount; ++w)
      if ((step.rows >> w) & 1U) session_.table->SetMark(w, 1);
    for (int k : step.setAside) session_.problem.implicants[k - 1][2] = -1;
    // Exactly one set-aside implicant takes the singular texts.
    const bool one = step.setAside.size() == 1;
    setAside_ = step.setAside.empty()
                    ? ""
                    : (one ? Shown(texts::SetAsideOnePrefix) : Shown(texts::SetAsidePrefix)) +
                          NumberList(step.setAside) +
                          (one ? Shown(texts::SetAsideOneSuffix) : Shown(texts::SetAsideSuffix));
    decision_ = Slowed() || StepByStepDown() || ReductionDown();
    if (!decision_) return;
    session_.ShowChoice(true);
    session_.Comment(essential_.empty()
                         ? Shown(texts::NoEssentialCover)
                         : Shown(texts::EssentialCoverPrefix) + essential_ + "." + setAside_);
  });
  ReductionPause();
}

void RunPresenter::PresentSubset(const MethodStep& step) {
  Do([this, step] {
    ImplicantList& implicants = *session_.implicants;
    // Each subset tried replaces the previous selection.
    for (int k = 1; k <= implicants.Count(); ++k) implicants.Select(k, false);
    for (int k : step.numbers) implicants.Select(k, true);
    session_.ClearMarks();
    session_.ShowChoice(false);
    if (Slowed() || StepByStepDown() || ReductionDown()) {
      session_.Comment(Shown(texts::SubsetTriedPrefix) + implicants.SelectedNumbers() +
                       Shown(texts::SubsetTriedSuffix));
      session_.ShowChoice(true);
    }
  });
  // A covering subset is followed by the Finished step, so the run does not halt here.
  if (step.coversAll) return;
  PauseIf([this] { return Slowed() && !StepByStepDown() && !ReductionDown(); });
  WaitIf([this] { return StepByStepDown() || ReductionDown() || NoneDown(); });
}

void RunPresenter::PresentFinished(const MethodStep& step) {
  Do([this, step] {
    const std::string numbers = NumberList(step.numbers);
    switch (step.ending) {
      case Ending::AllEssential:
        session_.Comment(Shown(texts::AllEssentialPrefix) + numbers +
                         Shown(texts::AllEssentialSuffix));
        break;
      case Ending::EssentialSuffice:
        session_.Comment(Shown(texts::EssentialSufficePrefix) + numbers +
                         Shown(texts::EssentialSufficeSuffix));
        break;
      case Ending::SubsetFound:
        session_.Comment(Shown(texts::SubsetFoundPrefix) + numbers +
                         Shown(texts::SubsetFoundSuffix));
        break;
    }
    // This count is the size that a learner's choice must match in CheckChoice.
    session_.minimalCount = session_.implicants->SelectedCount();
    // Silent runs leave the summary and the colours to their caller.
    if (!session_.silent) {
      controls_.AddCommentaryLine("");
      controls_.AddCommentaryLine(Shown(texts::FunctionIs));
      controls_.AddCommentaryLine(session_.implicants->FunctionText());
      for (const std::string& line : SummaryLines(session_.problem, session_.Summary(), Shown))
        controls_.AddCommentaryLine(line);
      session_.ShowChoice(true);
      session_.table->ColourZeros(palette::ButtonFace);
    }
    session_.tableClean = false;
    // Enables again the buttons that PresentSearchDone disabled.
    controls_.SetEnabled(RunButton::CheckImplicant, true);
    controls_.SetEnabled(RunButton::NextImplicant, true);
  });
}

}  // namespace rovelin
