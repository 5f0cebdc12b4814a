#include "platform/sdl/frame_loop.h"

#include <algorithm>

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;

// A frame that took less leaves time to rasterise a picture before the next one.
constexpr auto kLightFrameTime = 5ms;
// After this long with no input, no change and no message waiting, a rough picture is sharpened,
// and the loop idles.
constexpr auto kTimeToIdle = 150ms;
// The longest that a timer or a message from the server waits while the loop idles.
constexpr auto kIdleFrameTime = 40ms;
// After this long the app is most likely waiting for a person, and wakes still less often.
constexpr auto kTimeToDoze = 2s;
constexpr auto kDozingFrameTime = 200ms;

}  // namespace

void RunFrames(engine::Runtime& runtime, FrameHost& host) {
  auto lastFrame = host.Now();
  auto lastActivity = lastFrame;
  auto due = lastFrame;
  while (!runtime.HasQuit()) {
    host.SleepUntil(due);
    const auto now = host.Now();
    const bool isActive =
        host.RunFrame(runtime, std::chrono::duration<double>(now - lastFrame).count());
    // A burst from the server is handed over at the frame rate, not at the idle one.
    if (isActive || runtime.HasWaitingMessages()) lastActivity = now;
    if (host.Now() - now < kLightFrameTime && host.PrepareNext()) lastActivity = now;
    lastFrame = now;

    // Counted from when this frame was due, so that late wake-ups do not add up.
    due = std::max(due + host.FrameTime(), now);
    const auto stillFor = now - lastActivity;
    if (stillFor < kTimeToIdle) continue;
    host.Sharpen();
    host.WaitForInput(stillFor < kTimeToDoze ? kIdleFrameTime : kDozingFrameTime);
  }
}

}  // namespace platform::sdl
