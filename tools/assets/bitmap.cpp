/*
 * Loads, cuts, scales, rounds and saves pictures through SDL surfaces. The constructor turns each
 * surface into one pixel format, which lets `At` index the pixels as a plain array and lets
 * cutting and stretching work between like surfaces. Operations that make a new picture start from
 * a blank one, while `RoundCorners` changes the picture in place.
 */
#include "assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace assets {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(SDL_GetError());
}

Bitmap Blank(int width, int height) {
  return Bitmap(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(kFormat), kFormat));
}

// How far a pixel's centre lies within `radius` of either end of a side.
float DepthInCorner(int pixel, int side, float radius) {
  // Measured from the pixel's centre. With a radius of 12, pixel 0 is 0.5 from the edge and 11.5
  // deep, pixel 11 is 0.5 deep, and pixel 12 is outside the corner.
  const float toEdge = static_cast<float>(std::min(pixel, side - 1 - pixel)) + 0.5f;
  return std::max(0.f, radius - toEdge);
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {
  Check(surface_ != nullptr);
  // The conversion makes a new surface. It runs before `reset` frees the one passed in.
  surface_.reset(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
  Check(surface_ != nullptr);
  // Blits then copy alpha as it is, where blending would mix the picture with what lies below.
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
}

Bitmap Bitmap::Load(const std::string& path) { return Bitmap(IMG_Load(path.c_str())); }

SDL_Color& Bitmap::At(int x, int y) const {
  // Counts on rows without padding, which four-byte pixels give. The coordinates are not checked.
  return static_cast<SDL_Color*>(surface_->pixels)[y * Width() + x];
}

Bitmap Bitmap::Resampled(const SDL_Rect& area, int width, int height) const {
  const Bitmap cut = Blank(area.w, area.h);
  // Shifts the picture so that the area's corner lands on 0, 0: an area at x = 30 gives -30. The
  // blit clips the rest and writes the clipped rectangle back, so this cannot be const.
  SDL_Rect place{.x = -area.x, .y = -area.y};
  Check(SDL_BlitSurface(surface_.get(), nullptr, cut.surface_.get(), &place) == 0);
  Bitmap result = Blank(width, height);
  Check(SDL_SoftStretchLinear(cut.surface_.get(), nullptr, result.surface_.get(), nullptr) == 0);
  return result;
}

void Bitmap::RoundCorners(float radius) {
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      const float distance =
          std::hypot(DepthInCorner(x, Width(), radius), DepthInCorner(y, Height(), radius));
      Uint8& alpha = At(x, y).a;
      // Fades over one pixel at the arc. With a radius of 12, the corner pixel is hypot(11.5,
      // 11.5), about 16.3, away and vanishes. The middle of an edge is 11.5 away and keeps its
      // alpha.
      alpha = static_cast<Uint8>(alpha * std::clamp(radius + 0.5f - distance, 0.f, 1.f));
    }
  }
}

void Bitmap::SavePng(const std::string& path) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  Check(IMG_SavePNG(surface_.get(), path.c_str()) == 0);
}

}  // namespace assets
