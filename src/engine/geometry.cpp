/*
 * Does the arithmetic of turned vectors, boxes and nested transforms. `Invert` undoes the steps of
 * `Apply` in reverse order, and `Nest` and `Unnest` rest on these two, so a child's position
 * passes through its parent's scale and rotation.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A flattened axis cannot be undone; its values pass unchanged.
Vec2 Divided(Vec2 value, Vec2 scale) {
  return {scale.x == 0 ? value.x : value.x / scale.x, scale.y == 0 ? value.y : value.y / scale.y};
}

}  // namespace

float Length(Vec2 vector) { return std::hypot(vector.x, vector.y); }

Vec2 Rotated(Vec2 vector, float degrees) {
  if (degrees == 0) return vector;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float Distance(Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  return std::hypot(way.x, way.y, way.z);
}

bool Box::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Boxes that lie apart give a `max` below `min`, which `IsEmpty` reports: 0 to 1 and 2 to 3 along
// x give 2 to 1.
Box Box::Intersection(const Box& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Box Transform::Apply(const Box& local) const {
  const Vec2 half = local.Size() * scale * 0.5f;
  const Vec2 across = Rotated({half.x, 0}, rotation);
  const Vec2 up = Rotated({0, half.y}, rotation);
  // The corners lie at plus or minus `across` plus or minus `up`, so the absolute values add up to
  // the farthest one, for negative scales too. A 2 by 2 box turned by 45 degrees reaches about
  // 0.71 + 0.71 = 1.41 each way.
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  const Vec2 centre = Apply(local.Centre());
  return {centre - reach, centre + reach};
}

Vec2 Transform::Invert(Vec2 point) const {
  return Divided(Rotated(point - position.xy(), -rotation), scale);
}

Transform Transform::Nest(const Transform& child) const {
  return {Vec3::From(Apply(child.position.xy()), position.z + child.position.z),
          rotation + child.rotation, scale * child.scale};
}

Transform Transform::Unnest(const Transform& nested) const {
  return {Vec3::From(Invert(nested.position.xy()), nested.position.z - position.z),
          nested.rotation - rotation, Divided(nested.scale, scale)};
}

}  // namespace engine
