// Draws patches without a graphics card. SDL's own software renderer cannot blend premultiplied
// colours, and moves turned pictures by whole pixels only.
#pragma once

#include "platform/sdl/patch.h"

namespace platform::sdl {

// Pixels to draw on, which belong to someone else.
struct Canvas {
  Pixel* pixels;
  std::ptrdiff_t stride;  // Pixels from one row to the next.
  int top = 0;            // The row of the screen that `pixels` starts with.
};

// `area` is in whole pixels and lies inside the canvas.
void Compose(const Patch& patch, Canvas canvas, const Box& area);
void Compose(const Frame& frame, Canvas canvas, const Box& area);
Bitmap Compose(const Frame& frame);

// The area outside which both frames look the same.
Box ChangedArea(const Frame& before, const Frame& after);

}  // namespace platform::sdl
