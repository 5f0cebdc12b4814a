/*
 * Ties window, display, sound and device to a runtime. `Run` draws one frame by itself, then hands
 * this object to `RunFrames` as the host that supplies the clock, the waiting and the work of each
 * frame.
 */
#include "platform/sdl/desktop.h"

#include <thread>

namespace platform::sdl {

// `device_` keeps to the display, so the class declares it after `display_`, which in turn needs
// the window's screen.
Desktop::Desktop(const std::string& title, Size size, util::DataFolder& dataFolder,
                 const std::string& lobbyHost)
    : window_(title, size), device_(dataFolder, display_, lobbyHost) {}

void Desktop::Run(engine::Runtime& runtime) {
  const util::Environment::Scope scope(runtime.environment());
  RunFrame(runtime, 0);
  window_.SetIcon("app_icon.svg");  // The first picture does not wait for it.
  RunFrames(runtime, *this);
}

SteadyClock::time_point Desktop::Now() { return SteadyClock::now(); }

void Desktop::SleepUntil(SteadyClock::time_point time) { std::this_thread::sleep_until(time); }

void Desktop::WaitForInput(std::chrono::milliseconds longest) {
  window_.Wait(static_cast<int>(longest.count()));
}

SteadyClock::duration Desktop::FrameTime() {
  // Read at each call, so a changed setting takes effect. A rate of 50 gives 20 ms; zero or less
  // falls back to the default.
  const int rate = device_.displaySettings().targetFrameRate;
  return SteadyClock::duration(std::chrono::seconds(1)) /
         (rate > 0 ? rate : engine::DisplaySettings{}.targetFrameRate);
}

bool Desktop::RunFrame(engine::Runtime& runtime, double elapsed) {
  window_.ReadEvents([&](engine::InputEvent event) { runtime.Post(std::move(event)); });
  const bool hasInput = runtime.HasPendingInput();
  const bool hasDrawn = runtime.Frame(elapsed);
  // `TakeExposure` stands first so that it is called even when the frame has drawn; the other way
  // round `&&` would skip it.
  if (window_.TakeExposure() && !hasDrawn) display_.Redraw();
  audio_.SetPaused(runtime.IsPaused());
  return hasInput || hasDrawn;
}

bool Desktop::PrepareNext() { return display_.PrepareNext(); }

void Desktop::Sharpen() {
  if (display_.IsRough()) display_.Redraw();
}

}  // namespace platform::sdl
