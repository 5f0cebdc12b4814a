/*
 * Fits a canvas to the screen, adjusts the drawing and touch state of a branch, and places
 * children for a layout. The Prepare methods and ClipToRect change just the DrawState they are
 * given, while Fit and Arrange write to the objects themselves.
 */
#include "engine/ui/canvas.h"

#include "engine/runtime.h"

namespace engine {
namespace {

// Puts the child's left edge that far right of its parent's.
void PlaceFromLeft(Object& child, float distance) {
  // Read before the anchors change: a child stretched between its anchors would lose its width
  // once they coincide.
  child.size.x = child.Rect().Size().x;
  child.anchorMin.x = child.anchorMax.x = 0;
  child.position.x = distance + child.size.x * child.pivot.x;
}

// Puts the child's top edge that far below its parent's.
void PlaceFromTop(Object& child, float distance) {
  child.size.y = child.Rect().Size().y;
  child.anchorMin.y = child.anchorMax.y = 1;
  // The position is that of the pivot, with y pointing up: distance 10, height 40 and pivot 0.5
  // give -30.
  child.position.y = -distance - child.size.y * (1 - child.pivot.y);
}

}  // namespace

void Canvas::Fit() {
  const Camera& camera = runtime().camera();
  const float unitsPerCanvasPixel = camera.CanvasScale() / camera.PixelsPerUnit();
  object().size = camera.screenSize * (1 / camera.CanvasScale());
  object().scale = {unitsPerCanvasPixel, unitsPerCanvasPixel};
}

void Canvas::Prepare(DrawState& state) const {
  state.isOnCanvas = true;
  state.sortingOrder = sortingOrder;
  state.pixelsPerUnit = runtime().camera().CanvasScale();
}

void CanvasGroup::Prepare(DrawState& state) const {
  state.tint.a *= Clamp01(alpha);
  state.takesTouches = state.takesTouches && blocksTouches;
}

void ClipToRect(Runtime& runtime, DrawState& state) {
  const Box bounds = runtime.camera().WorldToScreen(state.transform.Apply(state.rect));
  // Intersecting keeps the clip of an outer rectangle in force, so nested clips can only narrow
  // it.
  state.clip = state.clip.Intersection(bounds);
}

void Layout::Arrange() {
  Object& self = object();
  const float rightLimit = self.Rect().Size().x - padding + 0.5f;
  Vec2 next{padding, padding};  // From the top left corner.
  Vec2 reach = next;
  for (int index = 0; index < self.ChildCount(); ++index) {
    Object& child = self.Child(index);
    if (!child.IsActive()) continue;
    const Vec2 size = child.Rect().Size();
    // The first child of a row never wraps, so one that is wider than the object leaves no empty
    // row above it.
    if (flow == Flow::Grid && next.x > padding && next.x + size.x > rightLimit) {
      next = {padding, reach.y + spacing};
    }
    if (flow != Flow::Column) PlaceFromLeft(child, next.x);
    if (flow != Flow::Row) PlaceFromTop(child, next.y);
    // Measured to the children's far edges, so the spacing after the last one does not count
    // towards the fitted size.
    reach = {std::max(reach.x, next.x + size.x), std::max(reach.y, next.y + size.y)};
    next = next + (flow == Flow::Column ? Vec2{0, size.y + spacing} : Vec2{size.x + spacing, 0});
  }
  if (fitsContent && flow == Flow::Row) self.size.x = reach.x + padding;
  if (fitsContent && flow != Flow::Row) self.size.y = reach.y + padding;
}

}  // namespace engine
