/*
 * SystemClock reads the machine's clocks: the local wall clock for the time of day and the steady
 * clock for pacing.
 */
#include "platform/ports/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemClock::Seconds() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds since local midnight: 14:05:09 gives 14*3600 + 5*60 + 9 = 50709.
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::int64_t SystemClock::Milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
