// Makes the rasters that a frame lacks. A new scene brings dozens of drawings, which together take
// several frames' time, so they are collected, cut into bands and shared out among threads.
#pragma once

#include <functional>
#include <vector>

#include "platform/sdl/decoder.h"
#include "platform/sdl/patch.h"

namespace platform::sdl {

class Rasteriser {
 public:
  // As `Rasterise`, but the raster may stay blank until `Finish`. Null for what cannot be read.
  SharedRaster Order(const engine::Sprite& sprite, Size size, const Box& part = kWholePicture,
                     bool isRound = false);
  void Finish();

 private:
  // They touch neither the environment nor each other's pixels.
  std::vector<std::function<void()>> jobs_;
};

}  // namespace platform::sdl
