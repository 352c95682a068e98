#include "rovelin/windows/main_window.h"

#include "platform/ports/translation.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

MainWindow::MainWindow(platform::Ui& ui, platform::Clock& clock)
    : session(ui, clock, *this), presenter(session, *this, clock), ui_(ui) {
  // Before any table the commentary says how to begin.
  commentary = {Shown(texts::FirstSteps)};
}

namespace {

// A term's text begins with a blank before a plain literal (" X1"), so texts joined
// around it would show two blanks ("czy  X1", "F = ~X0 +  X1 "); the memo shows one, and
// none at either end of a line.
std::string SingleBlanks(const std::string& line) {
  std::string shown;
  for (char c : line)
    if (c != ' ' || (!shown.empty() && shown.back() != ' ')) shown += c;
  if (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

}  // namespace

void MainWindow::AddCommentaryLine(const std::string& line) {
  std::size_t start = 0;
  for (std::size_t i; (i = line.find("\r\n", start)) != std::string::npos; start = i + 2)
    commentary.push_back(SingleBlanks(line.substr(start, i - start)));
  commentary.push_back(SingleBlanks(line.substr(start)));
}

void MainWindow::ScheduleResume(int milliseconds) {
  resume.pending = true;
  resume.milliseconds = milliseconds;
  ++resume.serial;
}

void MainWindow::CancelResume() {
  resume.pending = false;
  ++resume.serial;
}

std::string MainWindow::TempoText() const {
  // Each position is 50 ms: two decimals, after the decimal mark of the user's language.
  const int hundredths = sliderPosition * 5;
  const std::string decimals = std::to_string(hundredths % 100);
  return platform::Arg(platform::Arg(Shown(texts::TempoPause), hundredths / 100),
                       decimals.size() < 2 ? "0" + decimals : decimals);
}

std::string MainWindow::RunStatus() const {
  // The learning mode's silent run is not a run the user watches.
  if (!presenter.Running() || session.InLearningMode()) return "";
  return presenter.Waiting() ? Shown(texts::RunPaused) : Shown(texts::RunInProgress);
}

void MainWindow::CreateTable() {
  if (!MayDiscardTable()) return;
  const Dimensions held =
      session.CreateTable(variablesField.value, onesRowsField.value, zerosRowsField.value);
  SetFilePath("");
  report.clear();
  onesRowsField.Set(held.onesRows);
  zerosRowsField.Set(held.zerosRows);
  ++tableVersion;
}

void MainWindow::FillRandomData() {
  if (session.table && !MayDiscardTable()) return;
  session.FillRandomData();
  // Random rows are a new exercise: saving them never overwrites the file they replaced.
  if (session.table) {
    SetFilePath("");
    report.clear();
  }
}

void MainWindow::ToggleSlowDown() {
  onesRowsField.colour = palette::OnesBlue;
  zerosRowsField.colour = palette::Lime;
  if (sliderVisible) {
    sliderVisible = false;
    slowed = false;
  } else {
    spacerWidth = 1;
    sliderVisible = true;
    slowed = true;
  }
}

void MainWindow::Close() {
  slowed = false;
  session.silent = true;
  SetDown(RunButton::RunAll, true);
  presenter.Finish();
}

void MainWindow::OpenHelp() { ui_.OpenHelp(texts::HelpFile); }

void MainWindow::PressRunButton(RunButton b) {
  const bool wasDown = down[Index(b)];
  down.fill(false);
  down[Index(b)] = !wasDown;
  presenter.RunButtonPressed(b);
}

void MainWindow::ResumeTimerElapsed() {
  resume.pending = false;
  presenter.Resume();
}

void MainWindow::PressOnesCell(int tag) {
  if (!session.table) return;
  if (session.state == ProgramState::LearnImplicant || session.state == ProgramState::LearnRows) {
    // The learning mode reads the cell's colour, never its value.
    const CheckCell& cell = session.table->onesCells.at(tag);
    if (!cell.enabled || !cell.clickable) return;
    if (session.state == ProgramState::LearnImplicant)
      ChooseLiteral(tag);
    else
      ToggleRowMark(tag);
    return;
  }
  session.table->ClickOnesCell(tag);
}

void MainWindow::PressZerosCell(int tag) {
  if (session.table) session.table->ClickZerosCell(tag);
}

void MainWindow::ChooseImplicant(int k) {
  if (session.state != ProgramState::LearnCover) return;
  session.ClearMarks();
  session.implicants->Toggle(k);
  session.ShowChoice(true);
}

}  // namespace rovelin
