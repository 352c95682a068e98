#pragma once

#include <functional>

#include "platform/qt/qt_ui.h"

namespace rovelin::ui {

// The platform's Qt Ui with the event handling a run needs. Before events are handled
// the window shows the logic's current state (so a run's colours and commentary appear
// at every step). While the run waits for a button (nothing down), processing events
// blocks for up to 20 ms until something arrives, instead of spinning a core; a tempo
// pause keeps handling events while it sleeps.
class OknoUi : public platform::qt::QtUi {
 public:
  OknoUi() : QtUi("Rovelin") {}

  std::function<void()> przedZdarzeniami;
  std::function<bool()> czekaNaPrzycisk;

  void ProcessEvents() override;
  void Sleep(int milliseconds) override;
};

}  // namespace rovelin::ui
