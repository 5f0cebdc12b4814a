// A window with its display, sound and device services, and the loop that runs an app in it.
//
// While the picture changes, frames follow at the app's frame rate. Once it has been still for a
// moment the loop sleeps until there is input, waking only often enough for timers and the network.
#pragma once

#include "engine/runtime.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/device.h"
#include "platform/sdl/display.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

class Desktop {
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
  // True when there was input or a new picture.
  bool RunFrame(engine::Runtime& runtime, double elapsed);

  Window window_;
  Display display_{&window_.screen()};
  Audio audio_;
  Device device_;
};

}  // namespace platform::sdl
