#include "platform/sdl/frame_loop.h"

#include "engine/frame_pace.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;

// A frame that took less leaves time to rasterise a picture before the next one.
constexpr auto kLightFrameTime = 5ms;

}  // namespace

void RunFrames(engine::Runtime& runtime, FrameHost& host) {
  auto lastFrame = host.Now();
  engine::FramePace pace(lastFrame);
  while (!runtime.HasQuit()) {
    host.SleepUntil(pace.due());
    const auto now = host.Now();
    bool hasChanged =
        host.RunFrame(runtime, std::chrono::duration<double>(now - lastFrame).count());
    if (host.Now() - now < kLightFrameTime && host.PrepareNext()) hasChanged = true;
    lastFrame = now;

    pace.Ran(now, {.hasChanged = hasChanged, .hasWaitingMessages = runtime.HasWaitingMessages()},
             host.FrameTime());
    const auto wait = pace.InputWait();
    if (!wait) continue;
    host.Sharpen();  // The loop is about to idle.
    host.WaitForInput(*wait);
  }
}

}  // namespace platform::sdl
