/*
 * Draws the sprites of the table and finds the objects under a world point. A hit depends on the
 * collider alone, while the order of the hits comes from the sprite renderer, so that the object
 * seen in front is touched first.
 */
#include "engine/graphic.h"

#include <climits>
#include <cmath>

#include "engine/runtime.h"

namespace engine {
namespace {

Box Centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

bool IsHit(const Object& object, Vec2 point, LayerMask layers) {
  if (!object.IsShown() || (layers & MaskOf(object.layer)) == 0) return false;
  const auto* collider = object.Find<BoxCollider>();
  if (!collider || !collider->isEnabled) return false;
  // The point is taken into the object's own space, so size and offset turn and scale with it. A
  // flat object is passed over first, as `Invert` cannot undo a scale of 0.
  const Transform transform = object.WorldTransform();
  return !transform.IsFlat() &&
         Centred(collider->size).Contains(transform.Invert(point) - collider->offset);
}

// Greater for what is drawn in front.
std::pair<int, float> Frontness(const Object* object) {
  // An object with no renderer sorts behind the others. Depth is negated because a lower z is
  // nearer.
  const auto* renderer = object->FindInChildren<SpriteRenderer>();
  return {renderer ? renderer->sortingOrder : INT_MIN, -object->WorldPosition().z};
}

}  // namespace

Box SpriteRenderer::Bounds() const { return object().WorldTransform().Apply(Centred(size)); }

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  DrawState state = painter.state();
  state.sortingOrder = sortingOrder;
  // The scale moves from the transform into the size, so the area covered stays the same: size 2
  // at scale 3 becomes size 6 at scale 1.
  const Vec2 rasterSize = isRasterisedToScale ? size * state.transform.scale : size;
  if (isRasterisedToScale) state.transform.scale = {1, 1};
  painter.Add(Picture{sprite}, color, Centred(rasterSize), state);
}

std::vector<Object*> HitTestAll(Runtime& runtime, Vec2 point, LayerMask layers) {
  std::vector<Object*> hits;
  runtime.root().ForEach([&](Object& object) {
    // Reverses the walk; the stable sort then keeps the object visited later ahead among equals.
    if (IsHit(object, point, layers)) hits.insert(hits.begin(), &object);
  });
  std::ranges::stable_sort(hits, std::greater{}, Frontness);
  return hits;
}

Object* HitTest(Runtime& runtime, Vec2 point, LayerMask layers) {
  const std::vector<Object*> hits = HitTestAll(runtime, point, layers);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
