// A window with its display, sound and device services, and the loop that runs an app in it.
#pragma once

#include "engine/runtime.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/device.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

class Desktop final : private FrameHost {
 public:
  // Raises `std::runtime_error` when there is no display or the data folder cannot be used.
  Desktop(const std::string& title, Size size, util::DataFolder& dataFolder,
          const std::string& lobbyHost);

  // The ports that this provides; the others are empty.
  engine::Ports Ports() { return {.device = &device_, .display = &display_, .audio = &audio_}; }
  Vec2 ScreenSize() const { return window_.PixelSize(); }

  // Until the app quits.
  void Run(engine::Runtime& runtime);

 private:
  SteadyClock::time_point Now() override;
  void SleepUntil(SteadyClock::time_point time) override;
  void WaitForInput(std::chrono::milliseconds longest) override;
  SteadyClock::duration FrameTime() override;
  bool RunFrame(engine::Runtime& runtime, double elapsed) override;
  bool PrepareNext() override;
  void Sharpen() override;

  Window window_;
  Display display_{&window_.screen()};
  Audio audio_;
  Device device_;
};

}  // namespace platform::sdl
