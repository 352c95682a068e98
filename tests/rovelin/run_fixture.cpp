/*
 * Renders a table's cell colours as letters and plays a RunPresenter run to its end the way the
 * window's event loop would. Table types binary row texts into the value fields, Start presses a
 * button and calls Drive, and Drive loops while the presenter runs. On each pass it takes a
 * pending resumption, answers a wait or lets a pause run out, and logs each wait and pause with
 * Colours into controls.trace.
 */
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {

// Colours not listed here give '?', so an unexpected colour stands out in a compared string.
char Letter(Colour colour) {
  switch (colour) {
    case palette::OnesBlue:
      return 'B';
    case palette::DimBlue:
      return 'b';
    case palette::Lime:
      return 'L';
    case palette::PaleGreen:
      return 'l';
    case palette::Yellow:
      return 'Y';
    case palette::Khaki:
      return 'K';
    case palette::Violet:
      return 'V';
    case palette::Red:
      return 'R';
    case palette::ButtonFace:
      return '.';
    default:
      return '?';
  }
}

std::string Colours(const TableModel& table) {
  std::string text;
  for (int a = 0; a < table.OnesRowCount(); ++a) {
    if (a > 0) text += ',';
    for (int c = 0; c < table.ColumnCount(); ++c) text += Letter(table.OnesCell(a, c).colour);
  }
  // The '|' is added even when a side has no rows; a table with one ones row and one zeros row of
  // two cells gives e.g. "BB|LL".
  text += '|';
  for (int a = 0; a < table.ZerosRowCount(); ++a) {
    if (a > 0) text += ',';
    for (int c = 0; c < table.ColumnCount(); ++c) text += Letter(table.ZerosCell(a, c).colour);
  }
  return text;
}

void RunFixture::Table(const std::vector<std::string>& ones,
                       const std::vector<std::string>& zeros) {
  // The width comes from the first ones row, so ones must not be empty (at throws
  // std::out_of_range).
  const int n = static_cast<int>(ones.at(0).size());
  session.CreateTable(n, static_cast<int>(ones.size()), static_cast<int>(zeros.size()));
  auto enter = [&](bool isZeros, const std::vector<std::string>& rows) {
    // Each 0/1 text is parsed in base 2 and typed as its decimal value, as a user would; "101"
    // goes in as "5".
    for (std::size_t a = 0; a < rows.size(); ++a)
      session.table->TypeFieldText(isZeros, static_cast<int>(a),
                                   std::to_string(std::stoi(rows[a], nullptr, 2)));
  };
  enter(false, ones);
  enter(true, zeros);
}

void RunFixture::Press(RunButton b) {
  // Counted first, so Drive can tell whether a wait handler pressed anything.
  ++presses;
  controls.Press(b);
  presenter.RunButtonPressed(b);
}

void RunFixture::Elapse() {
  // Cleared before Resume, so a resumption the presenter schedules while resuming is seen on the
  // next pass.
  controls.resumeAfter.reset();
  presenter.Resume();
}

void RunFixture::Start(RunButton b, bool slowed) {
  button = b;
  controls.slowed = slowed;
  Press(b);
  Drive();
}

void RunFixture::Close() {
  controls.slowed = false;
  session.silent = true;
  controls.SetDown(RunButton::RunAll, true);
  presenter.Finish();
}

void RunFixture::Drive() {
  while (presenter.Running()) {
    // A due resumption goes first unless the presenter is pausing; if the run yielded for events,
    // atEvents runs before it resumes.
    if (controls.resumeAfter && !presenter.Pausing()) {
      if (presenter.Yielding()) {
        ++yields;
        if (atEvents) atEvents();
      }
      Elapse();
    } else if (presenter.Waiting()) {
      ++waits;
      controls.trace.push_back("w[" + Colours(*session.table) + "]");
      const int pressesBefore = presses;
      if (atWait)
        atWait();
      else
        Press(button);
      // A wait still pending after no press would repeat forever.
      if (presses == pressesBefore && presenter.Waiting())
        throw std::logic_error("a wait with no button pressed");
      // A press that leaves the wait open must at least have scheduled a resumption, or no later
      // pass could move on.
      if (presenter.Waiting() && !controls.resumeAfter)
        throw std::logic_error("a wait whose answer left no button down");
      if (waits > 10000) throw std::logic_error("too many waits");
    } else if (presenter.Pausing()) {
      ++pauses;
      controls.trace.push_back("p[" + Colours(*session.table) + "]");
      if (atPause)
        atPause();
      else
        Elapse();
    } else {
      // Running, yet neither resuming, waiting nor pausing: nothing could advance the run.
      throw std::logic_error("a run that neither stops nor goes on");
    }
  }
}

}  // namespace rovelin::testing
