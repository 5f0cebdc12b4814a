#include "platform/sdl/desktop.h"

#include <chrono>
#include <thread>

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A frame that took less leaves time to rasterise a picture before the next one.
constexpr auto kLightFrameTime = 5ms;
// After this long with no input and no change a rough picture is sharpened, and the loop idles.
constexpr auto kTimeToIdle = 150ms;
// The longest that a timer or a message from the server waits while the loop idles.
constexpr auto kIdleFrameTime = 40ms;
// After this long the app is most likely waiting for a person, and wakes still less often.
constexpr auto kTimeToDoze = 2s;
constexpr auto kDozingFrameTime = 200ms;

SteadyClock::duration FrameTime(const engine::DisplaySettings& settings) {
  const int rate = settings.targetFrameRate;
  return SteadyClock::duration(1s) / (rate > 0 ? rate : engine::DisplaySettings{}.targetFrameRate);
}

}  // namespace

Desktop::Desktop(const std::string& title, Size size, util::DataFolder& dataFolder,
                 const std::string& lobbyHost)
    : window_(title, size), device_(dataFolder, display_, lobbyHost) {}

void Desktop::Run(engine::Runtime& runtime) {
  const util::Environment::Scope scope(runtime.environment());
  RunFrame(runtime, 0);
  window_.SetIcon("app_icon.svg");  // The first picture does not wait for it.

  auto lastFrame = SteadyClock::now();
  auto lastActivity = lastFrame;
  auto due = lastFrame;
  while (!runtime.HasQuit()) {
    std::this_thread::sleep_until(due);
    const auto now = SteadyClock::now();
    if (RunFrame(runtime, std::chrono::duration<double>(now - lastFrame).count())) {
      lastActivity = now;
    }
    if (SteadyClock::now() - now < kLightFrameTime && display_.PrepareNext()) lastActivity = now;
    lastFrame = now;

    // Counted from when this frame was due, so that late wake-ups do not add up.
    due = std::max(due + FrameTime(device_.displaySettings()), now);
    const auto stillFor = now - lastActivity;
    if (stillFor < kTimeToIdle) continue;
    if (display_.IsRough()) display_.Redraw();
    window_.Wait((stillFor < kTimeToDoze ? kIdleFrameTime : kDozingFrameTime).count());
  }
}

bool Desktop::RunFrame(engine::Runtime& runtime, double elapsed) {
  window_.ReadEvents([&](engine::InputEvent event) { runtime.Post(std::move(event)); });
  const bool hasInput = runtime.HasPendingInput();
  const bool hasDrawn = runtime.Frame(elapsed);
  if (window_.TakeExposure() && !hasDrawn) display_.Redraw();
  audio_.SetPaused(runtime.IsPaused());
  return hasInput || hasDrawn;
}

}  // namespace platform::sdl
