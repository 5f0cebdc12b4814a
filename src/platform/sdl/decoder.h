// Turns sprites into pixels. Only assets and the app's own text are ever read as SVG: bytes from
// outside must be a PNG or a JPEG, and their size is checked before any memory is spent on them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "platform/sdl/bitmap.h"

namespace platform::sdl {

inline constexpr Box kWholePicture{{0, 0}, {1, 1}};

// An SVG text, taken apart at its root tag so that it can be given another size and view. Left to
// itself the loader keeps the proportions and rounds the size as it sees fit.
class Svg {
 public:
  explicit Svg(std::string_view text);
  // Null unless the sprite is an SVG that can be read.
  static std::unique_ptr<Svg> Of(const engine::Sprite& sprite);

  std::optional<Vec2> NaturalSize() const;
  // Any thread may call it.
  Bitmap Rasterise(Size size, const Box& part) const;

 private:
  std::string rootTag_;  // Without its closing bracket.
  std::string body_;
  Vec2 viewCorner_;
  Vec2 viewSize_;
};

// Empty unless `bytes` are a sound PNG or JPEG of a sensible size.
Bitmap DecodePhoto(std::string_view bytes);

// The size that the picture gives itself; none, with a warning, when it cannot be read.
std::optional<Vec2> NaturalSize(const engine::Sprite& sprite);

// Stretches `part`, in shares of the picture from its top left, over `size` pixels. Empty, with a
// warning, when the picture cannot be read.
Bitmap Rasterise(const engine::Sprite& sprite, Size size, const Box& part = kWholePicture);

}  // namespace platform::sdl
