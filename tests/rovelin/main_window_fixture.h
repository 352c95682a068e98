#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/windows/main_window.h"

namespace rovelin::testing {

// The main window's logic with a scripted platform.
struct MainWindowFixture {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  MainWindow window{ui, clock};
  Session& session = window.session;

  // Creates a table through the dimension fields and enters rows given as 0/1 texts
  // through the value fields, unmodified afterwards.
  void Table(const std::vector<std::string>& ones, const std::vector<std::string>& zeros) {
    window.variablesField.Set(static_cast<int>(ones.at(0).size()));
    window.onesRowsField.Set(static_cast<int>(ones.size()));
    window.zerosRowsField.Set(static_cast<int>(zeros.size()));
    window.CreateTable();
    auto enter = [&](bool isZeros, const std::vector<std::string>& rows) {
      for (std::size_t a = 0; a < rows.size(); ++a)
        session.table->TypeFieldText(isZeros, static_cast<int>(a),
                                     std::to_string(std::stoi(rows[a], nullptr, 2)));
    };
    enter(false, ones);
    enter(true, zeros);
    // As an exercise holds them: replacing these rows asks nothing.
    session.modified = false;
  }
  // Plays a run in progress the way the event loop does: the timer runs out whenever
  // it is pending, and `atWait` answers every wait for the user.
  void Drive(const std::function<void()>& atWait) {
    for (int stops = 0; window.presenter.Running() && stops < 10000; ++stops) {
      if (window.resume.pending)
        window.ResumeTimerElapsed();
      else if (window.presenter.Waiting())
        atWait();
      else
        break;
    }
  }
  int Tag(int row, int c) const { return row * session.problem.columnCount + c; }
  std::string Last() const {
    return window.commentary.empty() ? "<none>" : window.commentary.back();
  }
  // The learning mode's answer to the last action, above the line with the next step.
  std::string Said() const {
    return window.commentary.empty() ? "<none>" : window.commentary.front();
  }
};

}  // namespace rovelin::testing
