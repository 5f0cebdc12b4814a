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
    return runtime.Frame(elapsed);
  }

  bool PrepareNext() override { return false; }
  void Sharpen() override {}

  static constexpr SteadyClock::time_point kStart{1h};
  SteadyClock::time_point now = kStart;
  int frames = 0;

 private:
  driver::ScriptedServer& server_;
  Step step_;
};

// The burst comes while the loop dozes, as it would at a table where nobody moves. At the frame
// rate it takes 5 s; at the idle rate it would take 12 s, and 60 s at the dozing one.
TEST(FrameLoop, HandsOverABurstAtTheFrameRateAndThenDozesAgain) {
  constexpr int kBurst = 300;
  constexpr auto kBurstAt = 10s;
  constexpr auto kQuitAt = 40s;
  driver::Driver app;
  driver::ScriptedServer server(app.network, 80);
  const util::Lifetime owner;
  engine::Socket& socket = app.runtime().sockets().Connect("http://main.invalid/lobby");

  std::optional<SteadyClock::duration> pushedAt;
  const auto step = [&](SteadyClock::duration sinceStart) {
    if (!pushedAt && sinceStart >= kBurstAt && socket.IsConnected()) {
      for (int serial = 0; serial < kBurst; ++serial) server.Push("chat", "{}");
      pushedAt = sinceStart;
    }
    if (sinceStart >= kQuitAt) app.runtime().Quit();
  };
  VirtualHost host(server, step);
  int handed = 0;
  SteadyClock::duration handedAt{};
  int framesBefore = 0;
  socket.On("chat", owner, [&](auto&) {
    if (++handed < kBurst) return;
    handedAt = host.now - VirtualHost::kStart;
    framesBefore = host.frames;
  });

  RunFrames(app.runtime(), host);
  ASSERT_TRUE(pushedAt);
  EXPECT_EQ(handed, kBurst);
  EXPECT_LT(handedAt - *pushedAt, 6s);
  EXPECT_LT(host.frames - framesBefore, 200) << "frames in the quiet 25 s after the burst";
}

}  // namespace
}  // namespace platform::sdl
