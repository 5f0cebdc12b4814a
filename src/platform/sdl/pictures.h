// Rasterises sprites at the size at which they are seen, and keeps the results.
//
// A picture whose size is changing is not rasterised anew for each step: a raster of a similar size
// is stretched instead, until the size has held for a few frames.
#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/draw_list.h"
#include "platform/sdl/cache.h"
#include "platform/sdl/rasteriser.h"

namespace platform::sdl {

// A size that has held for this many frames is taken to stay.
inline constexpr int kFramesToSettle = 6;

// A patch in its own space, and the box there that belongs on the middle of its item.
struct Cutout {
  Patch patch;
  Box box;
};

class Pictures {
 public:
  // With `isSettled`, every picture of the frame is rasterised at its exact size.
  void BeginFrame(bool isSettled);
  // None when the picture cannot be read. A new raster has its pixels after `EndFrame`.
  std::optional<Cutout> Cut(const engine::Picture& picture, const engine::DrawItem& item,
                            float canvasScale);
  void EndFrame(std::size_t budget);
  // For a later frame.
  void Prepare(const engine::Sprite& sprite, Size size);

  // Whether the latest frame made do with a stretched raster.
  bool IsRough() const { return !waiting_.empty(); }
  std::size_t ByteCount() const { return rasters_.ByteCount() + sectors_.ByteCount(); }

 private:
  enum class Shape { Whole, Round, Sliced };

  struct Key {
    std::uint64_t sprite;
    Shape shape;
    Size size;

    auto operator<=>(const Key&) const = default;
  };

  std::optional<Cutout> CutWhole(const engine::Picture& picture, const engine::DrawItem& item);
  std::optional<Cutout> CutSliced(const engine::Sprite& sprite, Size size, float canvasScale);
  Cutout CutSolid(Size size);
  void ApplyFill(const engine::Picture& picture, Cutout& cutout);
  void CutToSector(const engine::Picture& picture, Cutout& cutout);

  std::optional<Vec2> NaturalSizeOf(const engine::Sprite& sprite);
  Key KeyToDraw(const Key& exact, Size unscaled);
  std::optional<Key> FindSimilar(const Key& key) const;
  SharedRaster RasterOf(const engine::Sprite& sprite, const Key& key, const Box& part);

  Rasteriser rasteriser_;
  Cache<std::uint64_t, std::optional<Vec2>> naturalSizes_;
  Cache<Key, SharedRaster> rasters_;  // Null for a picture that cannot be read.
  // Apart from the rest, which a running timer ring would otherwise push out.
  Cache<std::tuple<Key, float>, SharedRaster> sectors_;
  // For how many frames on end each missing raster has been asked for.
  std::map<Key, int> waiting_;
  std::map<Key, int> waitedBefore_;
  bool isSettled_ = false;
};

}  // namespace platform::sdl
