/*
 * Turns each draw list into a frame of patches, one for each item that can be seen, and hands it
 * to the screen if there is one. `Draw` keeps a copy of the list, so that `Redraw` and `Capture`
 * can build it again in settled form. `BuildFrame` has `PatchOf` cut and place the items in list
 * order, between the begin and the end of the caches' frame. Rasters are cut for `settledScale_`,
 * which trails the list's canvas scale while that changes.
 */
#include "platform/sdl/display.h"

#include <cmath>

#include "platform/sdl/compositor.h"
#include "platform/sdl/decoder.h"

namespace platform::sdl {
namespace {

// The caches' budgets, in screenfuls of pixels. The lobby, the table and a pack of cards fit
// together, so that going back to a scene rasterises nothing.
constexpr float kPictureBudget = 5;
constexpr float kTextBudget = 0.75f;

// Turns that add up to none leave an angle a hair off.
constexpr float kLeastRotation = 0.01f;

// Halves go up on both sides of zero, so -0.5 becomes 0 where `std::round` would give -1.
Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

bool IsVisible(const engine::DrawItem& item) {
  const Vec2 size = item.size * item.scale;
  // A NaN or an infinity in any of the terms spoils the sum, so one test covers them all.
  const float sum = item.centre.x + item.centre.y + size.x + size.y + item.rotation;
  return std::isfinite(sum) && std::min(std::abs(size.x), std::abs(size.y)) >= 0.25f;
}

// Whether each pixel of the raster's corner covers one of the screen, once the corner is on one.
bool CanSnap(const Patch& patch) {
  const auto isOneToOne = [](const Axis& axis, float scale) {
    const Axis::Stop& from = axis.stops()[0];
    const Axis::Stop& to = axis.stops()[1];
    return std::abs(std::abs(scale) * (to.local - from.local) - (to.source - from.source)) < 0.01f;
  };
  return patch.rotation == 0 &&
         (patch.scale == Vec2{1, 1} ||
          (isOneToOne(patch.across, patch.scale.x) && isOneToOne(patch.down, patch.scale.y)));
}

Patch Placed(Cutout cutout, const engine::DrawItem& item) {
  Patch& patch = cutout.patch;
  patch.scale = item.scale;
  // The remainder takes whole turns off, so 359.995 counts as -0.005 and becomes exactly 0, which
  // `CanSnap` asks for.
  patch.rotation =
      std::abs(std::remainder(item.rotation, 360.f)) < kLeastRotation ? 0 : item.rotation;
  patch.origin = item.centre - patch.ToScreen(cutout.box.Centre());
  if (CanSnap(patch)) patch.origin = Rounded(patch.origin);
  patch.clip = {Rounded(item.clip.min), Rounded(item.clip.max)};
  return std::move(patch);
}

}  // namespace

void Display::Draw(const engine::DrawList& list) {
  // Read before the list is replaced: a size still at its default means that there is no earlier
  // frame to stretch from.
  const bool isFirst = list_.screenSize == Vec2{};
  framesAtScale_ = list.canvasScale == list_.canvasScale ? framesAtScale_ + 1 : 0;
  list_ = list;
  if (screen_) screen_->Show(BuildFrame(isFirst));
}

void Display::Expect(const std::vector<engine::Sprite>& sprites, Vec2 size) {
  expected_ = sprites;
  expectedSize_ = Size::Nearest(size);
}

bool Display::PrepareNext() {
  if (expected_.empty()) return false;
  pictures_.Prepare(expected_.back(), expectedSize_);
  expected_.pop_back();
  return true;
}

Vec2 Display::MeasureText(std::string_view text, const engine::TextStyle& style, float width) {
  return typesetter_.Measure(text, style, width);
}

bool Display::CanDecodePicture(std::string_view bytes) { return !DecodePhoto(bytes).IsEmpty(); }

void Display::Redraw() {
  if (screen_) screen_->Show(BuildFrame(true));
}

Bitmap Display::Capture() { return Compose(BuildFrame(true)); }

Frame Display::BuildFrame(bool isSettled) {
  if (isSettled || framesAtScale_ >= kFramesToSettle) settledScale_ = list_.canvasScale;
  pictures_.BeginFrame(isSettled);
  Frame frame{Size::Nearest(list_.screenSize)};
  for (const engine::DrawItem& item : list_.items) {
    if (!IsVisible(item)) continue;
    if (std::optional<Patch> patch = PatchOf(item)) frame.patches.push_back(std::move(*patch));
  }

  const float screenful = list_.screenSize.x * list_.screenSize.y * sizeof(Pixel);
  // On a screen of 1000 by 500 this allows the bytes of 2,500,000 pixels, and text gets those of
  // 375,000.
  pictures_.EndFrame(static_cast<std::size_t>(kPictureBudget * screenful));
  typesetter_.EndFrame(static_cast<std::size_t>(kTextBudget * screenful));
  return frame;
}

// Moves the ratio of the current to the settled scale out of the size and into the item's scale,
// so their product stays. With scales of 1.5 and 1, a size of 300 is cut at 200 and stretched by
// 1.5.
std::optional<Patch> Display::PatchOf(engine::DrawItem item) {
  const float zoom = list_.canvasScale / settledScale_;
  item.size = item.size * (1 / zoom);
  item.scale = item.scale * zoom;

  std::optional<Cutout> cutout;
  engine::Color tint = item.color;
  if (const auto* picture = std::get_if<engine::Picture>(&item.content)) {
    cutout = pictures_.Cut(*picture, item, settledScale_);
  } else {
    cutout = typesetter_.Cut(std::get<engine::Lettering>(item.content), item, settledScale_);
    tint = engine::kWhite.WithAlpha(tint.a);
  }
  if (!cutout) return {};
  cutout->patch.tint = Premultiplied(tint);
  return Placed(std::move(*cutout), item);
}

}  // namespace platform::sdl
