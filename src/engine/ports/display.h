#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace engine {

class Display {
 public:
  virtual ~Display() = default;

  // Called only when the list differs from the last one. What no item covers is black.
  virtual void Draw(const DrawList& list) = 0;

  // These will soon be drawn at `size`, in screen pixels, and may be made ready in spare time.
  virtual void Expect(const std::vector<Sprite>& /*sprites*/, Vec2 /*size*/) {}

  // The size that the text takes unshrunk, in canvas pixels; wrapped at `width` if its style wraps.
  virtual Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) = 0;

  // Whether `bytes`, which come from outside, are a PNG or JPEG of a sensible size that decodes.
  virtual bool CanDecodePicture(std::string_view bytes) = 0;
};

}  // namespace engine
