/*
 * Creates, scales, cuts, combines and encodes pictures held in memory as 32-bit pixels. Colours
 * are kept premultiplied by alpha, so filters can add up channels directly and shapes can be cut
 * by fading whole pixels. Scaling runs one row filter twice, turning the picture each time. SDL
 * reaches the pixels through surfaces that borrow them.
 */
#include "platform/sdl/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace platform::sdl {
namespace {

constexpr int kLongestSide = 8192;

using Channels = std::array<float, 4>;  // Blue, green, red, alpha: the lowest byte first.

// Filters overshoot, so each colour is held to what the alpha allows.
Pixel Pack(const Channels& channels) {
  // Alpha comes first, as it is the upper limit for the colours: with an alpha of 128, a colour
  // that overshot to 140 is stored as 128.
  const float alpha = std::clamp(channels.back(), 0.f, 255.f);
  Pixel pixel = 0;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    pixel |= static_cast<Pixel>(std::clamp(channels[i], 0.f, alpha) + 0.5f) << 8 * i;
  }
  return pixel;
}

// The Catmull-Rom spline: sharp, with next to no ringing.
constexpr float kFilterRadius = 2;
float Filter(float distance) {
  const float x = std::abs(distance);
  // The weight is 1 at distance 0 and 0 at 1 and 2, so a picture kept at its size comes through
  // unchanged. Between 1 and 2 it is negative, such as -0.0625 at 1.5, which sharpens edges.
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < kFilterRadius ? ((2.5f - 0.5f * x) * x - 4) * x + 2 : 0;
}

struct Tap {
  int index;
  float weight;
};

// The source pixels, of `count`, that make up a new pixel `step` wide around `centre`.
std::vector<Tap> TapsAround(float centre, float step, int count) {
  // When shrinking, the filter widens with the step so that no source pixel is skipped. When
  // enlarging, it stays one source pixel wide.
  const float spread = std::max(step, 1.f);
  const float reach = kFilterRadius * spread;
  std::vector<Tap> taps;
  float total = 0;
  // With a step of 1 and a centre of 4.5, this visits pixels 2 to 6 at distances -2 to 2, and only
  // pixel 4 gets a weight.
  for (float x = std::floor(centre - reach); x < centre + reach; ++x) {
    taps.push_back(
        {std::clamp(static_cast<int>(x), 0, count - 1), Filter((x + 0.5f - centre) / spread)});
    total += taps.back().weight;
  }
  // The weights must add up to one, or brightness would vary from pixel to pixel.
  for (Tap& tap : taps) tap.weight /= total;
  return taps;
}

Pixel WeightedSum(const Pixel* row, const std::vector<Tap>& taps) {
  Channels sum{};
  for (const auto [index, weight] : taps) {
    for (std::size_t i = 0; i < sum.size(); ++i) {
      sum[i] += weight * static_cast<float>(row[index] >> 8 * i & 0xff);
    }
  }
  return Pack(sum);
}

// Filters the stretch `from`..`to` of each row into a column of `length` pixels. Done twice, that
// resamples both ways and leaves the picture upright.
Bitmap RowsToColumns(const Bitmap& source, float from, float to, int length) {
  Bitmap result({source.height(), length});
  const float step = (to - from) / static_cast<float>(length);
  for (int y = 0; y < length; ++y) {
    const auto taps =
        TapsAround(from + (static_cast<float>(y) + 0.5f) * step, step, source.width());
    for (int x = 0; x < result.width(); ++x) result.Row(y)[x] = WeightedSum(source.Row(x), taps);
  }
  return result;
}

// `depthAt` tells how many pixels a point, measured from the middle, lies inside the shape.
void CutToShape(Bitmap& bitmap, const auto& depthAt) {
  const Vec2 middle = bitmap.size().ToVec2() * 0.5f;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Vec2 point = Size{x, y}.ToVec2() + Vec2{0.5f, 0.5f} - middle;
      // A pixel whose centre lies on the outline is half covered. Half a pixel further in or out
      // it is kept or cleared entirely, which gives a soft edge one pixel wide.
      const float coverage = engine::Clamp01(depthAt(point) + 0.5f);
      Pixel& pixel = bitmap.Row(y)[x];
      pixel = Faded(pixel, static_cast<std::uint32_t>(coverage * kFullWeight));
    }
  }
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

void Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Release::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void Release::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Pixel Premultiplied(engine::Color color) {
  // Colours above 1 need no clamp, as Pack holds them to the alpha. Half-transparent white gives
  // 127.5 in every channel, stored as 128.
  const float alpha = 255 * engine::Clamp01(color.a);
  return Pack({color.b * alpha, color.g * alpha, color.r * alpha, alpha});
}

Size Size::Nearest(Vec2 size) {
  const auto side = [](float length) {
    // Limited before rounding, so a huge length cannot overflow the int. Lengths of 1 or less, and
    // NaN, give 1.
    return length > 1 ? static_cast<int>(std::lround(std::min<float>(length, kLongestSide))) : 1;
  };
  return {side(size.x), side(size.y)};
}

Size Size::Parse(const std::string& text) {
  Size size;
  char separator = 0;
  std::istringstream stream(text);
  // eof() demands that the height ends the text, so "800x600px" is refused.
  const bool isWellFormed = stream >> size.width >> separator >> size.height && stream.eof();
  if (!isWellFormed || separator != 'x' || size.width < kSmallestScreen.width ||
      size.height < kSmallestScreen.height || std::max(size.width, size.height) > kLongestSide) {
    throw std::invalid_argument(fmt::format("\"{0}\" is not a size from {1}x{2} to {3}x{3}", text,
                                            kSmallestScreen.width, kSmallestScreen.height,
                                            kLongestSide));
  }
  return size;
}

Bitmap::Bitmap(Size size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {
  if (fill != 0) std::ranges::fill(pixels_, fill);
}

Bitmap Bitmap::Take(SDL_Surface* surface, Alpha alpha) {
  // Takes ownership at once, so the surface is freed on every way out. A null surface gives an
  // empty bitmap.
  const Handle<SDL_Surface> source(surface);
  if (!source) return {};
  Bitmap bitmap({source->w, source->h});
  // Copies the pixels with their alpha instead of blending them onto the empty bitmap.
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(source.get(), nullptr, bitmap.View().get(), nullptr) != 0) return {};
  if (alpha == Alpha::Premultiplied) return bitmap;

  // Alpha is set to full before the fade, which then brings it back to about its old value.
  // Otherwise it would be multiplied by itself.
  for (Pixel& pixel : bitmap.pixels_) pixel = Faded(pixel | kOpaqueBlack, AlphaOf(pixel) + 1);
  return bitmap;
}

Handle<SDL_Surface> Bitmap::View() const {
  // The surface borrows the pixels, so the bitmap must outlive it, and drawing on it changes the
  // bitmap, as Take relies on.
  return Handle<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Row(0)), width(), height(), 32,
                                         width() * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888));
}

void Bitmap::Paste(const Bitmap& front, int left, int top) {
  const int right = std::min(left + front.width(), width());
  const int bottom = std::min(top + front.height(), height());
  for (int y = std::max(top, 0); y < bottom; ++y) {
    const Pixel* source = front.Row(y - top);
    Pixel* target = Row(y);
    // Starting at the target's edge skips what sticks out: with `left` at -3, x = 0 reads column 3
    // of the front.
    for (int x = std::max(left, 0); x < right; ++x) target[x] = Over(source[x - left], target[x]);
  }
}

Bitmap Bitmap::Resampled(const Box& part, Size size) const {
  if (IsEmpty()) return {};
  // Scaling 640x480 to 100x50 first gives a bitmap 480 wide and 100 high, then one 100 wide and 50
  // high.
  const Bitmap columns = RowsToColumns(*this, part.min.x, part.max.x, size.width);
  return RowsToColumns(columns, part.min.y, part.max.y, size.height);
}

void Bitmap::CutToCircle() {
  const float radius = static_cast<float>(std::min(width(), height())) / 2;
  CutToShape(*this, [radius](Vec2 point) { return radius - engine::Length(point); });
}

void Bitmap::CutToSector(float share) {
  const float angle = 2 * std::numbers::pi_v<float> * share;
  const Vec2 intoSector{-std::cos(angle), -std::sin(angle)};  // From its closing edge.
  CutToShape(*this, [share, intoSector](Vec2 point) {
    const float beforeEnd = point.x * intoSector.x + point.y * intoSector.y;
    // The sector opens at the top and runs clockwise. Up to half a turn, a point must be past the
    // opening edge and before the closing one; beyond that, either is enough. A share of 0.25
    // keeps the upper right quarter, and 0.75 all but the upper left.
    return share < 0.5f ? std::min(point.x, beforeEnd) : std::max(point.x, beforeEnd);
  });
}

std::string Bitmap::EncodePng() const {
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // SDL_FALSE keeps SDL from closing the stream, which lives on the stack and has no close
  // function.
  if (IsEmpty() || IMG_SavePNG_RW(View().get(), &stream, SDL_FALSE) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  return bytes;
}

}  // namespace platform::sdl
