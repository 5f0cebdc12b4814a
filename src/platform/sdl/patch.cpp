/*
 * Maps lengths on the screen's side to pixels of a padded raster. An axis is a list of stops in
 * rising order, each pairing a local position with a source one, and positions between two stops
 * are interpolated. `Stretched` uses two stops and `Sliced` four, which keeps the borders apart
 * from the middle.
 */
#include "platform/sdl/patch.h"

#include <cmath>

namespace platform::sdl {
namespace {

constexpr int kPadding = 1;
// Rounding leaves a pill up to this many pixels short of its two corners.
constexpr float kRoundingShortfall = 2;

}  // namespace

Raster::Raster(Size size)
    : size(size), padded({size.width + 2 * kPadding, size.height + 2 * kPadding}) {}

Raster::Raster(const Bitmap& picture) : Raster(picture.size()) { SetRows(0, picture); }

void Raster::SetRows(int top, const Bitmap& rows) {
  for (int y = 0; y < rows.height(); ++y) {
    std::copy_n(rows.Row(y), rows.width(), padded.Row(top + y + kPadding) + kPadding);
  }
}

Axis Axis::Stretched(int count, float length) {
  // The padding stretches along with the picture: 10 pixels over a length of 20 give stops at -2
  // and 22, for sources 0 and 12.
  const float padding = kPadding * length / static_cast<float>(count);
  Axis axis;
  axis.stops_ = {{-padding, 0}, {length + padding, static_cast<float>(count + 2 * kPadding)}};
  return axis;
}

Axis Axis::Sliced(int count, float length, float border) {
  const float localBorder = std::min(border, length / 2);
  // A border of 10 on a length of 19 is cut to 9.5 in the source as well, and stays unscaled. On a
  // length of 10 the whole border is squeezed into 5.
  const float sourceBorder = border - localBorder <= kRoundingShortfall ? localBorder : border;
  const float padding = kPadding * localBorder / sourceBorder;
  const auto end = static_cast<float>(count + 2 * kPadding);
  Axis axis;
  axis.stops_ = {{-padding, 0},
                 {localBorder, kPadding + sourceBorder},
                 {length - localBorder, end - kPadding - sourceBorder},
                 {length + padding, end}};
  return axis;
}

float Axis::SourceAt(float local) const {
  if (local <= first()) return stops_.front().source;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const Stop& from = stops_[i - 1];
    const Stop& to = stops_[i];
    // Also passes over stops that coincide, as the middle two do when the borders meet, so the
    // division below is never by zero.
    if (local >= to.local) continue;
    return engine::Lerp(from.source, to.source, (local - from.local) / (to.local - from.local));
  }
  return stops_.back().source;
}

void Axis::Crop(float from, float to) {
  // Both ends are worked out before any stop moves, since `SourceAt` reads the stops.
  const Stop start{from, SourceAt(from)};
  const Stop end{to, SourceAt(to)};
  for (Stop& stop : stops_) {
    if (stop.local < from) stop = start;
    if (stop.local > to) stop = end;
  }
}

Patch Patch::Stretched(SharedRaster raster, Vec2 size) {
  // Read before the raster is moved from.
  const Size pixels = raster->size;
  return {std::move(raster), Axis::Stretched(pixels.width, size.x),
          Axis::Stretched(pixels.height, size.y)};
}

Box Patch::Bounds() const {
  const engine::Transform transform{engine::Vec3::From(origin), -rotation, scale};
  const Box box =
      transform.Apply(Box{{across.first(), down.first()}, {across.last(), down.last()}});
  // Grown outwards to whole pixels, so that partly covered ones count, and then clipped.
  return clip.Intersection({{std::floor(box.min.x), std::floor(box.min.y)},
                            {std::ceil(box.max.x), std::ceil(box.max.y)}});
}

}  // namespace platform::sdl
