// Points, boxes, colours and transforms. In the world and on the canvas y points up; on the screen
// it points down from the top left corner. Angles are degrees, anticlockwise as seen.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 left, Vec2 right) { return {left.x + right.x, left.y + right.y}; }
constexpr Vec2 operator-(Vec2 left, Vec2 right) { return {left.x - right.x, left.y - right.y}; }
constexpr Vec2 operator*(Vec2 left, Vec2 right) { return {left.x * right.x, left.y * right.y}; }
constexpr Vec2 operator*(Vec2 vector, float factor) { return vector * Vec2{factor, factor}; }
float Length(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

// z is depth: of two sprites with one sorting order, the one with the lower z is in front.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vec3 From(Vec2 point, float z = 0) { return {point.x, point.y, z}; }
  constexpr Vec2 xy() const { return {x, y}; }
  bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 left, Vec3 right) {
  return Vec3::From(left.xy() + right.xy(), left.z + right.z);
}
constexpr Vec3 operator-(Vec3 left, Vec3 right) {
  return Vec3::From(left.xy() - right.xy(), left.z - right.z);
}
constexpr Vec3 operator*(Vec3 vector, float factor) {
  return Vec3::From(vector.xy() * factor, vector.z * factor);
}
float Distance(Vec3 from, Vec3 to);

// Exactly `to` at a share of 1. The share is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// An upright rectangle.
struct Box {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at the given shares of the width and the height.
  Vec2 At(Vec2 shares) const { return min + Size() * shares; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const;
  Box Intersection(const Box& other) const;
  bool operator==(const Box&) const = default;
};

// Scales, then turns, then moves. Nesting never shears: scales and angles simply combine.
struct Transform {
  Vec3 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  Vec2 Apply(Vec2 local) const { return position.xy() + Rotated(local * scale, rotation); }
  // The upright box around the transformed `local`.
  Box Apply(const Box& local) const;
  Vec2 Invert(Vec2 point) const;
  Transform Nest(const Transform& child) const;
  // The transform that, nested in this one, gives `nested`.
  Transform Unnest(const Transform& nested) const;
  bool IsFlat() const { return scale.x == 0 || scale.y == 0; }
};

// Each channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color color, Color tint) {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
