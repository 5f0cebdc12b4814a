/*
 * Walks the tree parents first, handing each object a DrawState derived from the one above it.
 * Painting lets components add entries during the walk, then sorts pointers to them and moves the
 * items into the list. The touch search takes the same walk but keeps only the best hit so far.
 * The state that components read through the painter is set only while an object's components are
 * visited.
 */
#include "engine/painter.h"

#include <climits>
#include <cmath>
#include <tuple>

#include "engine/object.h"

namespace engine {
namespace {

// Conversions between the units leave a scale that should be 1 a hair off.
float Snapped(float scale) { return std::abs(scale - 1) < 1e-4f ? 1 : scale; }

}  // namespace

void Painter::Paint(const Object& root, DrawList& list) {
  entries_.clear();
  Walk(root, [this](const Component& component) { component.Draw(*this); });

  order_.clear();
  // Pointers are taken only once the walk is over, as a growing vector would move its entries.
  for (Entry& entry : entries_) order_.push_back(&entry);
  // The address comes last and keeps the tree's order among equals.
  std::ranges::sort(order_, {}, [](Entry* entry) {
    // Lower sorting orders are drawn first, then greater depths: at one order, depths 5 and 2 give
    // the keys -5 and -2, so the item at 2 covers the one at 5.
    return std::tuple(entry->sortingOrder, -entry->depth, entry);
  });

  list.screenSize = camera_.screenSize;
  list.canvasScale = camera_.CanvasScale();
  list.items.clear();
  for (Entry* entry : order_) list.items.push_back(std::move(entry->item));
}

Painter::Touched Painter::FindTouchedAt(Object& root, Vec2 pixel) {
  const Vec2 point = camera_.ScreenToWorld(pixel);
  Touched frontmost;
  int frontOrder = INT_MIN;
  Walk(root, [&](const Component& component) {
    const DrawState& here = state();
    // An equal order passes, so of two hits at one order the later in the tree wins.
    if (!component.TakesTouches() || !here.takesTouches || here.sortingOrder < frontOrder) return;
    // The clip is in screen pixels, but the rectangle is in the object's own space, so the point
    // is taken back through the transform.
    if (!here.clip.Contains(pixel) || !here.rect.Contains(here.transform.Invert(point))) return;
    frontmost = {&component.object(), CoversScreen(here)};
    frontOrder = here.sortingOrder;
  });
  return frontmost;
}

bool Painter::CoversScreen(const DrawState& state) const {
  constexpr float kSlack = 1;  // Pixels, for the rounding of the units.
  const Box box = camera_.WorldToScreen(state.transform.Apply(state.rect));
  const Vec2 size = camera_.screenSize;
  // On a screen 1080 wide, a box from 1 to 1079 still counts as covering the width.
  return box.min.x <= kSlack && box.min.y <= kSlack && box.max.x >= size.x - kSlack &&
         box.max.y >= size.y - kSlack;
}

void Painter::Add(std::variant<Picture, Lettering> content, Color color, const Box& rect,
                  const DrawState& state) {
  const Color tinted = color * state.tint;
  if (tinted.a <= 0 || rect.IsEmpty()) return;
  const Transform& transform = state.transform;
  if (camera_.WorldToScreen(transform.Apply(rect)).Intersection(state.clip).IsEmpty()) return;

  // The size is already in pixels at rest, so only the scale beyond that remains. With 100 pixels
  // to a world unit, 2 to the object's unit and a transform scale of 0.02, the result is 0.02 *
  // 100 / 2 = 1.
  const Vec2 scale = transform.scale * (camera_.PixelsPerUnit() / state.pixelsPerUnit);
  entries_.push_back({state.sortingOrder,
                      state.isOnCanvas ? 0 : transform.position.z,
                      {.content = std::move(content),
                       .centre = camera_.WorldToScreen(transform.Apply(rect.Centre())),
                       .size = rect.Size() * state.pixelsPerUnit,
                       .scale = {Snapped(scale.x), Snapped(scale.y)},
                       .rotation = transform.rotation,
                       .color = tinted,
                       .clip = state.clip,
                       .object = object_}});
}

void Painter::Walk(const Object& root, const Visit& visit) {
  Walk(root, {.clip = {{}, camera_.screenSize}, .pixelsPerUnit = camera_.PixelsPerUnit()}, visit);
}

void Painter::Walk(const Object& object, const DrawState& above, const Visit& visit) {
  DrawState state = above;
  state.transform = above.transform.Nest(object.TransformIn(above.rect));
  state.rect = object.RectIn(above.rect);
  // All components prepare the state before any is visited, so the visits and the children see the
  // combined result.
  for (const auto& component : object.components_) component->Prepare(state);
  if (state.transform.IsFlat()) return;

  state_ = &state;
  object_ = &object;
  for (const auto& component : object.components_) visit(*component);
  // The state is local to this call; clearing the pointer keeps it from outliving the visits.
  state_ = nullptr;
  for (const auto& child : object.children_) {
    if (child->IsActive()) Walk(*child, state, visit);
  }
}

}  // namespace engine
