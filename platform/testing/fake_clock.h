#pragma once

#include <cstdint>

#include "platform/ports/clock.h"

namespace platform::testing {

// A clock that moves only when told to. Milliseconds() may advance by a fixed
// step on every reading, so that paced loops reach their next tick.
class FakeClock : public Clock {
 public:
  std::int64_t seconds = 0;
  std::int64_t milliseconds = 0;
  std::int64_t stepPerReading = 0;

  std::int64_t Seconds() override { return seconds; }
  std::int64_t Milliseconds() override {
    milliseconds += stepPerReading;
    return milliseconds;
  }
};

}  // namespace platform::testing
