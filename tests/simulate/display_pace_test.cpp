#include "simulate/common/display_pace.h"

#include <gtest/gtest.h>

#include "driver/net/scripted_server.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace simulate {
namespace {

// An app at its display's pace on the harness, with a server of its own, and a mark on its screen.
class DisplayPace : public testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;

  DisplayPace() {
    app.Show([](engine::Object& scene) {
      engine::Object& mark =
          scene.AddChild("canvas").Add<engine::Canvas>(10).object().AddChild("mark");
      mark.size = {100, 100};
      mark.Add<engine::Image>().sprite = engine::Sprite::Solid();
    });
    mark = &app.Get("mark");
    KeepDisplayPace(app, line, kStep);
  }

  // Until `end` seconds from the start, with `step` before each step of the harness.
  void RunUntil(
      double end, const std::function<void()>& step = [] {}) {
    for (; time < end; time += kStep) {
      server.Poll();
      step();
      harness.Step(kStep);
    }
  }

  std::int64_t Frames() { return app.runtime().clock().frame; }

  lobby_server::Harness harness;
  driver::Driver app;
  lobby_server::Harness::Line& line = harness.Attach(app);
  // After the harness, which listens on the same port.
  driver::ScriptedServer server{app.network, 80};
  engine::Object* mark = nullptr;
  double time = 0;
};

// A burst of chat comes 10 s in, while the app dozes. At 60 frames a second it takes 5 s; at the
// idle pace it would take 12 s, and 60 s at the dozing one.
TEST_F(DisplayPace, HandsABurstOverAtTheFrameRateAndThenDozesAgain) {
  constexpr int kBurst = 300;
  const util::Lifetime owner;
  engine::Socket& socket = app.runtime().sockets().Connect("http://main.invalid/lobby");
  int handed = 0;
  double handedAt = 0;
  std::int64_t framesAtHanding = 0;
  socket.On("chat", owner, [&](auto&) {
    if (++handed < kBurst) return;
    handedAt = time;
    framesAtHanding = Frames();
  });

  RunUntil(10);
  EXPECT_LT(Frames(), 100) << "frames in the quiet 10 s before the burst";
  ASSERT_TRUE(socket.IsConnected());
  for (int serial = 0; serial < kBurst; ++serial) server.Push("chat", "{}");
  RunUntil(40);
  EXPECT_EQ(handed, kBurst);
  EXPECT_LT(handedAt - 10, 6);
  EXPECT_LT(Frames() - framesAtHanding, 200) << "frames in the quiet 25 s after the burst";
}

// A picture that moves keeps the display's rate; a still one lets the app doze.
TEST_F(DisplayPace, RunsEveryFrameWhileThePictureChanges) {
  RunUntil(5);
  const std::int64_t framesWhileStill = Frames();
  RunUntil(10, [this] { mark->position.x += 1; });
  EXPECT_LT(framesWhileStill, 100);
  EXPECT_NEAR(Frames() - framesWhileStill, 5 / kStep, 2);
}

}  // namespace
}  // namespace simulate
