// Pictures in memory. Colours are premultiplied by their alpha, so that filtering and blending
// leave no dark fringe around what is transparent.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/handle.h"

namespace platform::sdl {

using engine::Box;
using engine::Vec2;

using Pixel = std::uint32_t;  // 0xAARRGGBB.

inline constexpr Pixel kOpaqueBlack = 0xff000000;
inline constexpr Pixel kOpaqueWhite = 0xffffffff;
// The weight that leaves a pixel as it is.
inline constexpr std::uint32_t kFullWeight = 256;

// Channels are worked on in pairs, each with a spare byte above it to multiply into.
inline constexpr Pixel kChannelPair = 0x00ff00ff;

constexpr std::uint32_t AlphaOf(Pixel pixel) { return pixel >> 24; }

// `weight` is the share of `to`.
constexpr Pixel Mixed(Pixel from, Pixel to, std::uint32_t weight) {
  const auto mixPair = [weight](Pixel first, Pixel second) {
    return (first & kChannelPair) * (kFullWeight - weight) + (second & kChannelPair) * weight;
  };
  return (mixPair(from, to) >> 8 & kChannelPair) | (mixPair(from >> 8, to >> 8) & ~kChannelPair);
}

constexpr Pixel Faded(Pixel pixel, std::uint32_t weight) { return Mixed(0, pixel, weight); }

constexpr Pixel Over(Pixel front, Pixel back) {
  return front + Faded(back, kFullWeight - AlphaOf(front));
}

Pixel Premultiplied(engine::Color color);

struct Size {
  // At least one pixel each way, and no more than a texture can hold.
  static Size Nearest(Vec2 size);
  // From "1280x720". Raises `std::invalid_argument` unless it is a size that a screen may have.
  static Size Parse(const std::string& text);

  Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  auto operator<=>(const Size&) const = default;

  int width = 0;
  int height = 0;
};

inline constexpr Size kSmallestScreen{320, 180};

// Hands out zeros without writing them. The first touch of a fresh page is slow, and is so left to
// the threads that draw on it.
template <class T>
struct ZeroedAllocator {
  using value_type = T;

  T* allocate(std::size_t count) {
    if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
    throw std::bad_alloc();
  }
  void deallocate(T* memory, std::size_t) { std::free(memory); }
  void construct(T*) {}
  bool operator==(const ZeroedAllocator&) const = default;
};

class Bitmap {
 public:
  enum class Alpha { Straight, Premultiplied };

  Bitmap() = default;
  explicit Bitmap(Size size, Pixel fill = 0);
  // Frees the surface. Empty for null.
  static Bitmap Take(SDL_Surface* surface, Alpha alpha = Alpha::Straight);

  Size size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool IsEmpty() const { return pixels_.empty(); }
  std::size_t ByteCount() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width(); }
  const Pixel* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width(); }
  // The same pixels, for SDL.
  Handle<SDL_Surface> View() const;

  // Lays `front` over this one with its top left corner at the given pixel.
  void Paste(const Bitmap& front, int left, int top);
  // The `part` of this one, in its pixels, filtered to a new size.
  Bitmap Resampled(const Box& part, Size size) const;
  void CutToCircle();
  // Keeps that share of a full turn, from twelve o'clock, clockwise.
  void CutToSector(float share);

  // For opaque pictures. Raises `std::runtime_error` when it fails.
  std::string EncodePng() const;

  bool operator==(const Bitmap&) const = default;

 private:
  Size size_;
  std::vector<Pixel, ZeroedAllocator<Pixel>> pixels_;  // Never resized.
};

}  // namespace platform::sdl
