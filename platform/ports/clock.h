#pragma once

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local time of day in whole seconds, as a one-second clock gives it.
  virtual std::int64_t Seconds() = 0;
  // A monotonic millisecond counter, for pacing event processing.
  virtual std::int64_t Milliseconds() = 0;
};

// The machine's clocks.
class SystemClock : public Clock {
 public:
  std::int64_t Seconds() override;
  std::int64_t Milliseconds() override;
};

}  // namespace platform
