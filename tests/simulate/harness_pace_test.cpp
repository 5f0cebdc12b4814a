#include <gtest/gtest.h>

#include "lobby_server/harness/harness.h"

namespace simulate {
namespace {

// An app whose loop idles runs its frames at its own pace, each as long as the wait before it,
// while the server and the other apps go on at the harness's step.
TEST(HarnessPace, RunsAnIdlingAppAtItsOwnPace) {
  constexpr double kStep = 1.0 / 60;
  constexpr double kIdleFrame = 0.2;
  lobby_server::Harness harness;
  driver::Driver busy;
  driver::Driver idle;
  harness.Attach(busy);
  harness.Attach(idle).pace = [](driver::Driver&) { return kIdleFrame; };
  const int busyFrames = busy.runtime().clock().frame;
  const int idleFrames = idle.runtime().clock().frame;
  for (int step = 0; step < 60; ++step) harness.Step(kStep);
  EXPECT_EQ(busy.runtime().clock().frame - busyFrames, 60);
  EXPECT_EQ(idle.runtime().clock().frame - idleFrames, 5);  // At 0, 0.2, 0.4, 0.6 and 0.8 s.
  EXPECT_NEAR(idle.frameTime, kIdleFrame, 1e-5);            // The clock counts from the epoch.
}

// Input wakes an idling app at the next step, as a loop that waits for input does.
TEST(HarnessPace, WakesAnIdlingAppForInput) {
  constexpr double kStep = 1.0 / 60;
  lobby_server::Harness harness;
  driver::Driver app;
  harness.Attach(app).pace = [](driver::Driver&) { return 0.2; };
  harness.Step(kStep);
  harness.Step(kStep);
  const auto frames = app.runtime().clock().frame;
  app.runtime().Post(engine::Touch{engine::TouchPhase::Began, {10, 10}});
  harness.Step(kStep);
  EXPECT_EQ(app.runtime().clock().frame, frames + 1);
  EXPECT_FALSE(app.runtime().HasPendingInput());
  EXPECT_NEAR(app.frameTime, 2 * kStep, 1e-5);  // Since its last frame.
}

}  // namespace
}  // namespace simulate
