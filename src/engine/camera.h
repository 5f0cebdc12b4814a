#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine {

// The UI is laid out on this many canvas pixels. On another aspect the canvas grows along one side.
inline constexpr Vec2 kReferenceCanvas{1920, 1080};

// Looks at the world's origin. Each scene load restores the default size.
struct Camera {
  static constexpr float kDefaultSize = 5.4f;

  float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }

  // Screen pixels to a canvas pixel.
  float CanvasScale() const {
    return std::min(screenSize.x / kReferenceCanvas.x, screenSize.y / kReferenceCanvas.y);
  }

  Vec2 WorldToScreen(Vec2 point) const {
    return screenSize * 0.5f + Vec2{point.x, -point.y} * PixelsPerUnit();
  }

  Box WorldToScreen(const Box& box) const {
    return {WorldToScreen(Vec2{box.min.x, box.max.y}), WorldToScreen(Vec2{box.max.x, box.min.y})};
  }

  Vec2 ScreenToWorld(Vec2 pixel) const {
    return (pixel - screenSize * 0.5f) * Vec2{1, -1} * (1 / PixelsPerUnit());
  }

  Vec2 screenSize;                        // Pixels.
  float orthographicSize = kDefaultSize;  // Half the visible height, in world units.
};

}  // namespace engine
