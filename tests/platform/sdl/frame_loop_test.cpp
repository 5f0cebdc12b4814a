#include "platform/sdl/frame_loop.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/net/scripted_server.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;

// The loop in virtual time, where waiting takes no time. The app shows nothing, so only what the
// server sends keeps it awake.
class VirtualHost final : public FrameHost {
 public:
  using Step = std::function<void(SteadyClock::duration sinceStart)>;

  VirtualHost(driver::ScriptedServer& server, Step step)
      : server_(server), step_(std::move(step)) {}

  SteadyClock::time_point Now() override { return now; }
  void SleepUntil(SteadyClock::time_point time) override { now = std::max(now, time); }
  void WaitForInput(std::chrono::milliseconds longest) override { now += longest; }
  SteadyClock::duration FrameTime() override { return SteadyClock::duration(1s) / 60; }

  bool RunFrame(engine::Runtime& runtime, double elapsed) override {
    ++frames;
    step_(now - kStart);
    server_.Poll();
    if (std::exchange(isPausing, false)) Post(runtime, engine::PauseChange{true});
    return runtime.Frame(elapsed);
  }

  bool PrepareNext() override { return false; }
  void Sharpen() override {}

  // As the window does.
  static void Post(engine::Runtime& runtime, engine::InputEvent event);

  static constexpr SteadyClock::time_point kStart{1h};
  bool isPausing = false;
  SteadyClock::time_point now = kStart;
  int frames = 0;

 private:
  driver::ScriptedServer& server_;
  Step step_;
};

// Out of line: where GCC 12 sees which kind of input it is, it takes the text of another kind for
// one left uninitialised.
[[gnu::noinline]] void VirtualHost::Post(engine::Runtime& runtime, engine::InputEvent event) {
  runtime.Post(std::move(event));
}

// A burst of chat comes 10 s after the start, while the loop dozes, as it would at a table where
// nobody moves. At the frame rate it takes 5 s; at the idle rate it would take 12 s, and 60 s at
// the dozing one.
class FrameLoopBurst : public testing::Test {
 protected:
  static constexpr int kBurst = 300;
  static constexpr auto kBurstAt = 10s;
  static constexpr auto kQuitAt = 40s;

  FrameLoopBurst() {
    socket.On("chat", owner, [this](auto&) {
      if (++handed < kBurst) return;
      handedAt = host.now - VirtualHost::kStart;
      framesBefore = host.frames;
    });
  }

  void Step(SteadyClock::duration sinceStart) {
    if (!pushedAt && sinceStart >= kBurstAt && socket.IsConnected()) {
      for (int serial = 0; serial < kBurst; ++serial) server.Push("chat", "{}");
      pushedAt = sinceStart;
    }
    if (sinceStart >= kQuitAt) app.runtime().Quit();
  }

  driver::Driver app;
  driver::ScriptedServer server{app.network, 80};
  const util::Lifetime owner;
  engine::Socket& socket = app.runtime().sockets().Connect("http://main.invalid/lobby");
  VirtualHost host{server, [this](auto sinceStart) { Step(sinceStart); }};
  std::optional<SteadyClock::duration> pushedAt;
  int handed = 0;
  SteadyClock::duration handedAt{};
  int framesBefore = 0;
};

TEST_F(FrameLoopBurst, IsHandedOverAtTheFrameRateAndThenTheLoopDozesAgain) {
  RunFrames(app.runtime(), host);
  ASSERT_TRUE(pushedAt);
  EXPECT_EQ(handed, kBurst);
  EXPECT_LT(handedAt - *pushedAt, 6s);
  EXPECT_LT(host.frames - framesBefore, 200) << "frames in the quiet 25 s after the burst";
}

// Minimised, the app hands nothing over, and the messages wait without costing frames.
TEST_F(FrameLoopBurst, WaitsWhileTheAppIsPaused) {
  constexpr int kHandedBeforePause = 100;
  socket.On("chat", owner, [this](auto&) {
    if (++handed != kHandedBeforePause) return;
    framesBefore = host.frames;
    host.isPausing = true;
  });
  RunFrames(app.runtime(), host);
  EXPECT_EQ(handed, kHandedBeforePause);
  EXPECT_LT(host.frames - framesBefore, 200) << "frames in the paused 25 s";
}

}  // namespace
}  // namespace platform::sdl
