/*
 * Turns each picture of a frame into a patch whose raster suits its size on screen. `Cut` takes a
 * solid, sliced or whole route and then applies the fill; the routes get their rasters from
 * `RasterOf`, which answers from the cache or orders one that may still be blank. `BeginFrame` has
 * to precede the cuts, since it hands over the counts by which `KeyToDraw` tells a size that holds
 * from one that is changing. `EndFrame` follows them and fills in what was ordered.
 */
#include "platform/sdl/pictures.h"

#include <climits>
#include <cmath>
#include <utility>

#include "platform/sdl/compositor.h"

namespace platform::sdl {
namespace {

using engine::DrawItem;
using engine::FillMethod;
using engine::Picture;
using engine::Sprite;

// How much larger or smaller than its raster a picture may be drawn while its size changes.
constexpr float kLargestStretch = 1.5f;
constexpr std::size_t kNaturalSizeBudget = 256 << 10;

float StretchBetween(Size first, Size second) {
  const auto ratio = [](int one, int other) {
    return static_cast<float>(std::max(one, other)) / static_cast<float>(std::min(one, other));
  };
  return std::max(ratio(first.width, second.width), ratio(first.height, second.height));
}

Vec2 FittedInside(Vec2 box, Vec2 shape) {
  return shape * std::min(box.x / shape.x, box.y / shape.y);
}

// In shares of the picture.
Box MiddleSquareOf(Vec2 size) {
  const float side = std::min(size.x, size.y);
  const Vec2 half{side / size.x / 2, side / size.y / 2};
  return {kWholePicture.Centre() - half, kWholePicture.Centre() + half};
}

// Each edge goes to its nearest pixel, so that rectangles that touch leave no gap.
Size SizeBetweenEdges(const DrawItem& item) {
  // Edges at 10.4 and 20.6 go to 10 and 21, a width of 11, though the size alone would round to
  // 10. Under a scale or a rotation the edges do not follow the pixel grid, so there only the size
  // is rounded.
  const Vec2 min = item.centre - item.size * 0.5f;
  const Vec2 max = item.centre + item.size * 0.5f;
  const bool isAtRest = item.scale == Vec2{1, 1} && item.rotation == 0;
  return Size::Nearest(
      isAtRest ? Vec2{std::round(max.x) - std::round(min.x), std::round(max.y) - std::round(min.y)}
               : item.size);
}

}  // namespace

void Pictures::BeginFrame(bool isSettled) {
  isSettled_ = isSettled;
  // A count carries on only if its key waited in the frame just before; after one frame without
  // it, it starts again.
  waitedBefore_ = std::exchange(waiting_, {});
}

void Pictures::EndFrame(std::size_t budget) {
  rasteriser_.Finish();
  naturalSizes_.EndFrame(kNaturalSizeBudget);
  rasters_.EndFrame(budget);
  sectors_.EndFrame(0);
}

void Pictures::Prepare(const Sprite& sprite, Size size) {
  RasterOf(sprite, {sprite.id(), Shape::Whole, size}, kWholePicture);
  rasteriser_.Finish();
}

std::optional<Cutout> Pictures::Cut(const Picture& picture, const DrawItem& item,
                                    float canvasScale) {
  const Sprite& sprite = picture.sprite;
  std::optional<Cutout> cutout;
  if (sprite.kind() == Sprite::Kind::Solid && !picture.isRound) {
    cutout = CutSolid(SizeBetweenEdges(item));
  } else if (sprite.slicing().border > 0 && !picture.isRound) {
    cutout = CutSliced(sprite, SizeBetweenEdges(item), canvasScale);
  } else {
    cutout = CutWhole(picture, item);
  }
  if (cutout && picture.fillAmount < 1) ApplyFill(picture, *cutout);
  return cutout;
}

std::optional<Cutout> Pictures::CutWhole(const Picture& picture, const DrawItem& item) {
  const std::optional<Vec2> natural = NaturalSizeOf(picture.sprite);
  if (!natural) return {};
  Vec2 size = item.size;
  if (picture.isRound || picture.preserveAspect) {
    size = FittedInside(size, picture.isRound ? Vec2{1, 1} : *natural);
  }

  const Vec2 scale{std::abs(item.scale.x), std::abs(item.scale.y)};
  const Key exact{picture.sprite.id(), picture.isRound ? Shape::Round : Shape::Whole,
                  Size::Nearest(size * scale)};
  const Key key = KeyToDraw(exact, Size::Nearest(size));
  SharedRaster raster =
      RasterOf(picture.sprite, key, picture.isRound ? MiddleSquareOf(*natural) : kWholePicture);
  if (!raster) return {};
  // One pixel of the raster to one of the screen, where it was made for that.
  if (key == exact) size = exact.size.ToVec2() * Vec2{1 / scale.x, 1 / scale.y};
  return Cutout{Patch::Stretched(std::move(raster), size), {{}, size}};
}

// The outset is made a whole number of pixels, so that the edges of the body fall between pixels.
std::optional<Cutout> Pictures::CutSliced(const Sprite& sprite, Size size, float canvasScale) {
  const engine::Slicing& slicing = sprite.slicing();
  const Vec2 body = slicing.size - Vec2{2, 2} * slicing.outset;
  const Vec2 bodyPixels = Size::Nearest(body * canvasScale).ToVec2();
  const Vec2 outset = Vec2{1, 1} * std::ceil(slicing.outset * canvasScale);
  const Size pixels = Size::Nearest(bodyPixels + outset * 2);
  // With a size of 100, an outset of 3 and a canvas scale of 1.5, the body of 94 takes 141 pixels
  // and the outset 5 on each side, 151 in all. They show 100.67 units, so `half` is 0.5033 and the
  // part reaches slightly beyond the picture.
  const Vec2 half = pixels.ToVec2() * body * 0.5f *
                    Vec2{1 / (bodyPixels.x * slicing.size.x), 1 / (bodyPixels.y * slicing.size.y)};
  SharedRaster raster = RasterOf(sprite, {sprite.id(), Shape::Sliced, pixels},
                                 {kWholePicture.Centre() - half, kWholePicture.Centre() + half});
  if (!raster) return {};

  const float corner = outset.x + std::ceil((slicing.border - slicing.outset) * canvasScale);
  const auto axis = [corner](int count, float length) {
    // The extra half pixel puts the inner stops on the middle of a pixel, where linear filtering
    // takes that pixel alone. Half the count as a limit keeps the two ends from overlapping.
    return Axis::Sliced(count, length, std::min(corner + 0.5f, static_cast<float>(count) / 2));
  };
  const Vec2 whole = size.ToVec2() + outset * 2;
  return Cutout{{std::move(raster), axis(pixels.width, whole.x), axis(pixels.height, whole.y)},
                {outset, whole - outset}};
}

Cutout Pictures::CutSolid(Size size) {
  const Sprite solid = Sprite::Solid();
  const Vec2 lengths = size.ToVec2();
  return {{RasterOf(solid, {solid.id(), Shape::Sliced, {1, 1}}, kWholePicture),
           Axis::Sliced(1, lengths.x, 0.5f), Axis::Sliced(1, lengths.y, 0.5f)},
          {{}, lengths}};
}

void Pictures::ApplyFill(const Picture& picture, Cutout& cutout) {
  Patch& patch = cutout.patch;
  // Shares are of the box, so an outset does not count. Filling starts at the left or at the
  // bottom: at 0.25, a box of 200 by 100 at the origin keeps x up to 50, or y from 75 down.
  const Vec2 edge = cutout.box.At({picture.fillAmount, 1 - picture.fillAmount});
  switch (picture.fillMethod) {
    case FillMethod::Horizontal:
      return patch.across.Crop(patch.across.first(), edge.x);
    case FillMethod::Vertical:
      return patch.down.Crop(edge.y, patch.down.last());
    case FillMethod::Radial:
      return CutToSector(picture, cutout);
  }
}

void Pictures::CutToSector(const Picture& picture, Cutout& cutout) {
  const Vec2 whole = cutout.box.min + cutout.box.max;  // With the outset on both sides.
  const bool isWhole = cutout.patch.across.stops().size() == 2;
  const Size size = isWhole ? cutout.patch.raster->size : Size::Nearest(whole);
  const std::tuple key(
      Key{picture.sprite.id(), picture.isRound ? Shape::Round : Shape::Whole, size},
      picture.fillAmount);
  const SharedRaster* sector = sectors_.Find(key);
  if (!sector) {
    // `Compose` reads the pixels at once, while the raster may have been ordered in this very
    // frame and still be blank.
    rasteriser_.Finish();
    Bitmap bitmap(size);
    cutout.patch.scale = size.ToVec2() * Vec2{1 / whole.x, 1 / whole.y};
    cutout.patch.clip = {{}, size.ToVec2()};
    Compose(cutout.patch, {bitmap.Row(0), size.width}, cutout.patch.clip);
    bitmap.CutToSector(picture.fillAmount);
    sector = &sectors_.Add(key, std::make_shared<Raster>(bitmap), bitmap.ByteCount());
  }
  cutout.patch = Patch::Stretched(*sector, whole);
}

std::optional<Vec2> Pictures::NaturalSizeOf(const Sprite& sprite) {
  if (const auto* known = naturalSizes_.Find(sprite.id())) return *known;
  return naturalSizes_.Add(sprite.id(), NaturalSize(sprite), 0);
}

Pictures::Key Pictures::KeyToDraw(const Key& exact, Size unscaled) {
  // A key that did not wait before counts as 0, so the first request gives 1. With nothing cached
  // or settled, the sixth frame in a row is the one that gets `exact`.
  const int frames = waitedBefore_[exact] + 1;
  if (rasters_.Find(exact) || isSettled_ || frames >= kFramesToSettle) return exact;

  // A scale is mostly an animation on its way to or from 1.
  const Key atRest{exact.sprite, exact.shape, unscaled};
  // Failing both searches, the unscaled size itself is made. At a scale of 1 that key equals
  // `exact`, so a picture with no similar raster is made exactly and at once.
  const Key key = FindSimilar(exact).value_or(FindSimilar(atRest).value_or(atRest));
  if (key != exact) waiting_[exact] = frames;
  return key;
}

std::optional<Pictures::Key> Pictures::FindSimilar(const Key& key) const {
  std::optional<Key> best;
  float leastStretch = kLargestStretch;
  // `Key` compares sprite, shape and size in that order, so these bounds enclose the sizes of one
  // sprite in one shape. For 100 by 100, a raster of 140 by 140 passes with a stretch of 1.4, and
  // one of 160 by 160 does not.
  for (const Key& candidate : rasters_.KeysBetween({key.sprite, key.shape, {}},
                                                   {key.sprite, key.shape, {INT_MAX, INT_MAX}})) {
    const float stretch = StretchBetween(candidate.size, key.size);
    if (stretch > leastStretch) continue;
    leastStretch = stretch;
    best = candidate;
  }
  return best;
}

// `part` is not in the key: a second request for the same key gets the first one's part. A null
// result is cached too, so an unreadable picture is not ordered again while its entry lasts.
SharedRaster Pictures::RasterOf(const Sprite& sprite, const Key& key, const Box& part) {
  if (const SharedRaster* known = rasters_.Find(key)) return *known;
  const SharedRaster raster = rasteriser_.Order(sprite, key.size, part, key.shape == Shape::Round);
  return rasters_.Add(key, raster, raster ? raster->padded.ByteCount() : 0);
}

}  // namespace platform::sdl
