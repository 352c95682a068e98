#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/windows/run_presenter.h"
#include "rovelin/windows/session.h"

namespace rovelin::testing {

// The run buttons, slowed mode, tempo, tool bar, commentary and resumption timer of a
// window, as plain state. Every commentary is also written to a trace in short codes;
// RunFixture adds "p" for each tempo pause and "w" for each wait for the user, both
// followed by the table's colours.
class TestControls : public RunControls {
 public:
  std::array<bool, 5> down{};
  std::array<bool, 5> enabled{true, true, true, true, true};
  bool slowed = false;
  int tempo = 1;
  bool tools = true;
  std::optional<int> resumeAfter;       // the pending resumption, in milliseconds
  std::vector<std::string> commentary;  // the memo's lines now
  std::vector<std::string> comments;    // every non-empty commentary, in order
  std::vector<std::string> trace;

  bool IsDown(RunButton b) const override { return down[Index(b)]; }
  void SetDown(RunButton b, bool isDown) override { down[Index(b)] = isDown; }
  void SetEnabled(RunButton b, bool on) override { enabled[Index(b)] = on; }
  bool Slowed() const override { return slowed; }
  int Tempo() const override { return tempo; }
  void SetToolsEnabled(bool on) override { tools = on; }
  void ClearCommentary() override {
    commentary.clear();
    afterClear_ = true;
  }
  void AddCommentaryLine(const std::string& line) override {
    commentary.push_back(line);
    if (afterClear_ && line.empty()) {
      afterClear_ = false;
      return;
    }
    trace.push_back(afterClear_ ? Code(line) : "+");
    if (afterClear_) comments.push_back(line);
    afterClear_ = false;
  }
  void ScheduleResume(int milliseconds) override { resumeAfter = milliseconds; }
  void CancelResume() override { resumeAfter.reset(); }

  bool NoneDown() const {
    for (bool d : down)
      if (d) return false;
    return true;
  }
  // A press with the group's rule: the button that was down comes up.
  void Press(RunButton b) {
    const bool wasDown = down[Index(b)];
    down.fill(false);
    down[Index(b)] = !wasDown;
  }

  std::string Trace() const {
    std::string text;
    for (const std::string& s : trace) text += (text.empty() ? "" : " ") + s;
    return text;
  }

  static int Index(RunButton b) { return static_cast<int>(b); }
  static std::string Code(const std::string& t) {
    auto starts = [&](const std::string& p) { return t.rfind(p, 0) == 0; };
    if (starts("Sprawdzam, czy implikanty ")) return "Q";
    if (starts("Sprawdzam, czy ")) return "C";
    if (t.find(" wchodzi w skład") != std::string::npos) return "X";
    if (t.find(" jest implikantem prostym. Nie") != std::string::npos) return "F";
    if (starts("Dopisuję")) return "R";
    if (starts("Znalezione")) return "E";
    if (starts("Zaznaczam wiersze") || starts("Żaden wiersz")) return "Z1";
    if (starts("Zaznaczam wszystkie") || starts("Nie ma implikantów zasadniczych")) return "Z2";
    // The essential implicants suffice for "wszystkich wierszy jedynkowych", a subset
    // found for "wszystkich wierszy.".
    if (starts("Zredukowany zbiór ") && t.find("wierszy.") != std::string::npos) return "K";
    if (starts("Zredukowany zbiór ")) return "KZ";
    if (starts("Implikanty ")) return "KI";
    if (starts("Wiersz jest")) return "P";
    return "?";
  }

 private:
  bool afterClear_ = false;
};

// The colours of the table: ones rows, then "|", then zeros rows, a letter a cell.
std::string Colours(const TableModel& table);
char Letter(Colour colour);

// A session and its presenter with scripted controls. Drive() plays a run the way the
// window's event loop does: at every wait the button `button` is pressed again (as a
// real press arrives), unless `atWait` is set; at every pause the timer runs out, unless
// `atPause` is set; `atEvents` runs whenever the run stops to let events be handled;
// a resumption asked for after an event comes next.
struct RunFixture {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  TestControls controls;
  Session session{ui, clock, controls};
  RunPresenter presenter{session, controls, clock};
  RunButton button = RunButton::RunAll;
  std::function<void()> atWait;
  std::function<void()> atPause;
  std::function<void()> atEvents;
  int pauses = 0;
  int waits = 0;
  int presses = 0;
  int yields = 0;

  // A table of rows given as 0/1 texts, entered through the value fields.
  void Table(const std::vector<std::string>& ones, const std::vector<std::string>& zeros);
  // Presses a run button the way the window does: group rule, then the presenter.
  void Press(RunButton b);
  // The timer that the presenter asked for runs out.
  void Elapse();
  // Starts a run with `b` pressed and drives it to its end.
  void Start(RunButton b, bool slowed = false);
  void Drive();
  // The run's part of closing the window, as the main window does it.
  void Close();
};

}  // namespace rovelin::testing
