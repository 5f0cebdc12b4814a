/*
 * Scrolls content by changing its position along one axis. Wheel, drag and fling go through
 * MoveContent, and SetShare goes straight to ScrollTo, which keeps the content within Range.
 * OnDrag moves the content at once and adds up the distance, from which LateUpdate derives the
 * speed that carries the list on after release.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;             // Canvas pixels a notch.
constexpr float kSpeedKeptPerSecond = 0.05f;  // Of a flung list.
constexpr float kRestingSpeed = 20;
constexpr float kLatestDragWeight = 0.5f;

}  // namespace

void ScrollView::TurnWheel(float notches) {
  if (!isMovedByUser) return;
  velocity_ = 0;
  // A positive notch moves vertical content down, towards its top, and horizontal content to the
  // right, towards its left edge.
  MoveContent(notches * (isHorizontal ? kWheelStep : -kWheelStep));
}

void ScrollView::OnPress(Vec2 point) {
  lastPoint_ = Along(point);
  velocity_ = 0;
}

void ScrollView::OnDrag(Vec2 point) {
  const float distance = Along(point) - lastPoint_;
  // Advances by the full distance even when the content is stopped at an end, so that dragging
  // back moves it at once.
  lastPoint_ += distance;
  draggedThisFrame_ += distance;
  MoveContent(distance);
}

void ScrollView::LateUpdate() {
  const float step = runtime().clock().deltaTime;
  // Emptied every frame, pressed or not, so that no leftover distance counts towards the next
  // press.
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (IsPressed()) {
    // Averages the old speed with the latest: 10 pixels in 0.02 s is 500 a second, which from rest
    // gives 250. Holding still halves the speed each frame, so a drag that pauses before release
    // hardly flings.
    if (step > 0) velocity_ = Lerp(velocity_, dragged / step, kLatestDragWeight);
    return;
  }
  // The power makes the slowdown independent of the frame rate: half a second keeps about 22
  // percent, in one step or in many.
  velocity_ *= std::pow(kSpeedKeptPerSecond, step);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  MoveContent(velocity_ * step);  // Even at rest, as the content may have changed its size.
}

Vec2 ScrollView::Range() const {
  const Vec2 excess = content ? content->Rect().Size() - object().Rect().Size() : Vec2{};
  // Never negative, which std::clamp in ScrollTo relies on: its lower bound must not exceed the
  // upper.
  return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

Vec2 ScrollView::Scrolled() const {
  if (!content) return {};
  const Box window = object().Rect();
  const Box inner = content->LocalTransform().Apply(content->Rect());
  // Both boxes are in the window's space, which holds only while the content is its direct child.
  return {window.min.x - inner.min.x, inner.max.y - window.max.y};
}

void ScrollView::ScrollTo(Vec2 scrolled) {
  if (!content) return;
  const Vec2 range = Range();
  const Vec2 present = Scrolled();
  const float change = isHorizontal ? present.x - std::clamp(scrolled.x, 0.f, range.x)
                                    : std::clamp(scrolled.y, 0.f, range.y) - present.y;
  // Rounding noise would keep a still screen drawing.
  if (std::abs(change) > 0.01f) {
    (isHorizontal ? content->position.x : content->position.y) += change;
  }
}

// The signs differ because y points up: moving content right uncovers its left part, moving it up
// uncovers its lower part.
void ScrollView::MoveContent(float distance) { ScrollTo(Scrolled() + Vec2{-distance, distance}); }

Vec2 ScrollView::Share() const {
  const Vec2 range = Range();
  const Vec2 scrolled = Scrolled();
  // The vertical share counts from the bottom: 150 scrolled of 600 gives 0.75. With nothing to
  // scroll it reports the left edge and the top.
  return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? 1 - scrolled.y / range.y : 1};
}

void ScrollView::SetShare(Vec2 share) {
  // The layout otherwise runs in LateUpdate, so children added this frame would be missing from
  // the range.
  if (auto* layout = content ? content->Find<Layout>() : nullptr) layout->Arrange();
  velocity_ = 0;
  ScrollTo(Range() * Vec2{share.x, 1 - share.y});
}

float ScrollView::Along(Vec2 worldPoint) const {
  const Vec2 local = object().WorldTransform().Invert(worldPoint);
  return isHorizontal ? local.x : local.y;
}

}  // namespace engine
