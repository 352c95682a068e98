#include "platform/ports/event_pacer.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"

namespace platform {
namespace {

TEST(EventPacerTest, ProcessesEventsOncePerIntervalOfWork) {
  testing::ScriptedUi ui;
  testing::FakeClock clock;
  EventPacer pacer(ui, clock, 10);
  for (int step = 0; step < 100; ++step) {
    clock.milliseconds += 1;  // each step of work takes a millisecond
    pacer.Tick();
  }
  EXPECT_EQ(ui.processEventsCalls, 10);
}

}  // namespace
}  // namespace platform
