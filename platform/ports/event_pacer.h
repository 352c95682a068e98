#pragma once

#include <cstdint>

#include "platform/ports/clock.h"
#include "platform/ports/ui.h"

namespace platform {

// Long loops call Tick() on every step; it lets the window process pending
// events at most once per interval, so the window stays alive without the
// loop spending its time in the event loop.
class EventPacer {
 public:
  EventPacer(Ui& ui, Clock& clock, int intervalMs = 10)
      : ui_(ui), clock_(clock), interval_(intervalMs), last_(clock.Milliseconds()) {}

  // Returns true when events were processed.
  bool Tick() {
    std::int64_t now = clock_.Milliseconds();
    if (now - last_ < interval_) return false;
    ui_.ProcessEvents();
    last_ = clock_.Milliseconds();
    return true;
  }

 private:
  Ui& ui_;
  Clock& clock_;
  int interval_;
  std::int64_t last_;
};

}  // namespace platform
