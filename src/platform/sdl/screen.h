// Where frames are shown.
#pragma once

#include <memory>

#include "platform/sdl/patch.h"

namespace platform::sdl {

class Screen {
 public:
  virtual ~Screen() = default;

  virtual void Show(const Frame& frame) = 0;
  // What was shown is lost, so the next frame has to be drawn whole.
  virtual void Invalidate() {}
  virtual void SetVerticalSync(bool /*isOn*/) {}
};

// Draws with the graphics card where there is one, and in software otherwise. It must outlive the
// rasters that it has shown.
std::unique_ptr<Screen> OpenScreen(SDL_Window& window);

}  // namespace platform::sdl
