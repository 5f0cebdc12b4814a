// A frame as the screen takes it: rasters, each stretched, placed and tinted. The graphics card and
// the software compositor draw the same patches, and so the same picture.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/bitmap.h"
#include "platform/sdl/handle.h"

namespace platform::sdl {

// A picture that is ready to be drawn.
struct Raster {
  // Transparent.
  explicit Raster(Size size);
  explicit Raster(const Bitmap& picture);

  // `rows` is as wide as the picture.
  void SetRows(int top, const Bitmap& rows);

  Size size;  // Of the picture.
  // The picture inside a transparent border of one pixel, which gives it smooth edges at any angle.
  Bitmap padded;
  mutable Handle<SDL_Texture> texture;  // Made when a graphics card first draws it.
};

using SharedRaster = std::shared_ptr<const Raster>;

// How a raster is stretched along one side: linearly from each stop to the next.
class Axis {
 public:
  struct Stop {
    float local;   // In the patch's own pixels.
    float source;  // In the padded raster's.

    bool operator==(const Stop&) const = default;
  };

  // All `count` pixels of the picture, spread over `length` from 0.
  static Axis Stretched(int count, float length);
  // The same, but the `border` pixels at each end keep their size where there is room.
  static Axis Sliced(int count, float length, float border);

  const std::vector<Stop>& stops() const { return stops_; }
  float first() const { return stops_.front().local; }
  float last() const { return stops_.back().local; }
  float SourceAt(float local) const;
  // Drops what lies outside `from`..`to`.
  void Crop(float from, float to);

  bool operator==(const Axis&) const = default;

 private:
  std::vector<Stop> stops_;
};

struct Patch {
  // With its top left corner at the local origin.
  static Patch Stretched(SharedRaster raster, Vec2 size);

  Vec2 ToScreen(Vec2 local) const { return origin + engine::Rotated(local * scale, -rotation); }
  // The whole pixels that it may touch.
  Box Bounds() const;
  bool operator==(const Patch&) const = default;

  SharedRaster raster;
  Axis across;
  Axis down;
  Vec2 origin;
  Vec2 scale{1, 1};
  float rotation = 0;
  Pixel tint = kOpaqueWhite;
  Box clip;  // In whole pixels.
};

// From back to front, on black.
struct Frame {
  Size size;
  std::vector<Patch> patches;
};

}  // namespace platform::sdl
