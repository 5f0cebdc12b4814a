// Pictures in memory, four bytes to a pixel: red, green, blue, alpha.
// Every operation raises `std::runtime_error` when SDL fails.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace assets {

class Bitmap {
 public:
  // Takes over the result of an SDL call, which is null when that failed.
  explicit Bitmap(SDL_Surface* surface);

  static Bitmap Load(const std::string& path);

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  SDL_Color& At(int x, int y) const;

  // `area` at a new size. What of it lies outside the picture is transparent.
  Bitmap Resampled(const SDL_Rect& area, int width, int height) const;

  void RoundCorners(float radius);
  void SavePng(const std::string& path) const;

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  Surface surface_;
};

}  // namespace assets
