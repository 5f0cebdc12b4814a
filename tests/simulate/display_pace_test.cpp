#include "simulate/common/display_pace.h"

#include <gtest/gtest.h>

#include "driver/net/scripted_server.h"
#include "lobby_server/harness/harness.h"

namespace simulate {
namespace {

// An app at its display's pace on the harness, with a server of its own that pushes a burst of
// chat 10 s in, while the app dozes. At 60 frames a second the burst takes 5 s; at the idle pace
// it would take 12 s, and 60 s at the dozing one.
TEST(DisplayPace, HandsABurstOverAtTheFrameRateAndThenDozesAgain) {
  constexpr double kStep = 1.0 / 60;
  constexpr int kBurst = 300;
  constexpr double kBurstAt = 10;
  constexpr double kEnd = 40;
  lobby_server::Harness harness;
  driver::Driver app;
  harness.Attach(app).pace = DisplayPace(kStep);
  driver::ScriptedServer server(app.network, 80);
  const util::Lifetime owner;
  engine::Socket& socket = app.runtime().sockets().Connect("http://main.invalid/lobby");
  int handed = 0;
  double handedAt = 0;
  std::int64_t framesAtHanding = 0;
  double time = 0;
  socket.On("chat", owner, [&](auto&) {
    if (++handed < kBurst) return;
    handedAt = time;
    framesAtHanding = app.runtime().clock().frame;
  });

  std::int64_t framesBeforeBurst = 0;
  for (; time < kEnd; time += kStep) {
    server.Poll();
    if (!framesBeforeBurst && time >= kBurstAt) {
      ASSERT_TRUE(socket.IsConnected());
      for (int serial = 0; serial < kBurst; ++serial) server.Push("chat", "{}");
      framesBeforeBurst = app.runtime().clock().frame;
    }
    harness.Step(kStep);
  }
  EXPECT_LT(framesBeforeBurst, 100) << "frames in the quiet 10 s before the burst";
  EXPECT_EQ(handed, kBurst);
  EXPECT_LT(handedAt - kBurstAt, 6);
  EXPECT_LT(app.runtime().clock().frame - framesAtHanding, 200)
      << "frames in the quiet 25 s after the burst";
}

}  // namespace
}  // namespace simulate
