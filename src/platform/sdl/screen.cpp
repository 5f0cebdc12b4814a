/*
 * Puts frames on the window in one of two ways, chosen once by `OpenScreen`. `GpuScreen` turns
 * each patch into a mesh of textured triangles and redraws the whole frame. `SoftwareScreen`
 * remembers the frame it showed last, composes only the area that changed, strip by strip, and
 * copies it to the window's surface. Both expect the rasters of a frame to have their final pixels
 * by the time of `Show`.
 */
#include "platform/sdl/screen.h"

#include <SDL.h>
#include <glob.h>

#include "platform/sdl/assets.h"
#include "platform/sdl/compositor.h"

namespace platform::sdl {
namespace {

SDL_Rect ToRect(const Box& box) {
  return {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Size().x),
          static_cast<int>(box.Size().y)};
}

void WarnOfFailure() { WarnOnce(std::string("Drawing failed: ") + SDL_GetError()); }

SDL_BlendMode PremultipliedBlending() {
  // Colours are already multiplied by their alpha, so the source is added as it is and only what
  // lies beneath is weakened. Ordinary alpha blending would multiply twice and darken soft edges.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A vertex wherever two stops cross, row by row.
std::vector<SDL_Vertex> VerticesOf(const Patch& patch) {
  const Vec2 pixels = patch.raster->padded.size().ToVec2();
  const SDL_Color tint{Uint8(patch.tint >> 16), Uint8(patch.tint >> 8), Uint8(patch.tint),
                       Uint8(AlphaOf(patch.tint))};
  std::vector<SDL_Vertex> vertices;
  for (const Axis::Stop& row : patch.down.stops()) {
    for (const Axis::Stop& column : patch.across.stops()) {
      const Vec2 point = patch.ToScreen({column.local, row.local});
      vertices.push_back(
          {{point.x, point.y}, tint, {column.source / pixels.x, row.source / pixels.y}});
    }
  }
  return vertices;
}

// Two for each cell between those vertices.
std::vector<int> TrianglesOf(const Patch& patch) {
  const int columns = static_cast<int>(patch.across.stops().size());
  std::vector<int> indices;
  for (int y = 0; y + 1 < std::ssize(patch.down.stops()); ++y) {
    for (int x = 0; x + 1 < columns; ++x) {
      // With 4 stops each way, the cell at x = 1, y = 2 has upper = 9 and lower = 13, which gives
      // the triangles 9, 10, 13 and 13, 10, 14. This relies on `VerticesOf` going row by row.
      const int upper = y * columns + x;
      const int lower = upper + columns;
      indices.insert(indices.end(), {upper, upper + 1, lower, lower, upper + 1, lower + 1});
    }
  }
  return indices;
}

class GpuScreen final : public Screen {
 public:
  explicit GpuScreen(Handle<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

  void Show(const Frame& frame) override {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the clip rectangle, so the one left by the last patch of the previous frame
    // does no harm.
    SDL_RenderClear(renderer_.get());
    for (const Patch& patch : frame.patches) Draw(patch);
    SDL_RenderPresent(renderer_.get());
  }

  void SetVerticalSync(bool isOn) override { SDL_RenderSetVSync(renderer_.get(), isOn); }

 private:
  void Draw(const Patch& patch) {
    if (patch.Bounds().IsEmpty()) return;
    SDL_Texture* texture = TextureOf(*patch.raster);
    if (!texture) return WarnOfFailure();
    const SDL_Rect clip = ToRect(patch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const std::vector<SDL_Vertex> vertices = VerticesOf(patch);
    const std::vector<int> indices = TrianglesOf(patch);
    if (SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), std::ssize(vertices),
                           indices.data(), std::ssize(indices)) != 0) {
      WarnOfFailure();
    }
  }

  SDL_Texture* TextureOf(const Raster& raster) {
    // The pixels are uploaded once, at the first drawing; rows set in the raster after that would
    // not reach the card. The texture belongs to this renderer, though the raster holds it.
    if (raster.texture) return raster.texture.get();
    const Bitmap& bitmap = raster.padded;
    raster.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                           bitmap.height()));
    SDL_Texture* texture = raster.texture.get();
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.width() * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

  Handle<SDL_Renderer> renderer_;
};

// Draws only what differs from the frame before.
class SoftwareScreen final : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window& window) : window_(window) {}

  void Show(const Frame& frame) override {
    // Asked for at each frame, because SDL replaces the surface when the window changes its size.
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (!surface) return WarnOfFailure();
    const Box whole{{}, Size{surface->w, surface->h}.ToVec2()};
    const Box area = ChangedArea(shown_, frame).Intersection(whole);
    // Patches compare their rasters by address. Holding the shown frame keeps those rasters alive,
    // so a new one cannot turn up at an old address and pass for unchanged.
    shown_ = frame;
    if (area.IsEmpty()) return;

    Draw(frame, area, *surface);
    const SDL_Rect changed = ToRect(area);
    SDL_UpdateWindowSurfaceRects(&window_, &changed, 1);
  }

  void Invalidate() override { shown_ = {}; }

 private:
  // A strip stays in the processor's cache while all its patches are laid on it.
  static constexpr int kStripHeight = 64;

  void Draw(const Frame& frame, const Box& area, SDL_Surface& surface) {
    if (strip_.width() != surface.w) strip_ = Bitmap({surface.w, kStripHeight});
    // An area from y = 10 to 150 is drawn as 10 to 74, 74 to 138 and 138 to 150.
    for (float top = area.min.y; top < area.max.y; top += kStripHeight) {
      const Box part = area.Intersection({{0, top}, {area.max.x, top + kStripHeight}});
      const SDL_Rect rect = ToRect(part);
      // The strip's first row stands for row `rect.y` of the window, but its columns are not
      // shifted. Hence `rect.x` is added to the source below as well as to the target.
      Compose(frame, {strip_.Row(0), strip_.width(), rect.y}, part);
      Uint8* target = static_cast<Uint8*>(surface.pixels) + rect.y * surface.pitch +
                      rect.x * surface.format->BytesPerPixel;
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB888, strip_.Row(0) + rect.x,
                        strip_.width() * sizeof(Pixel), surface.format->format, target,
                        surface.pitch);
    }
  }

  SDL_Window& window_;
  Frame shown_;
  Bitmap strip_;
};

// The devices through which a program renders: the kernel's own, NVIDIA's, and that of WSL.
bool HasGraphicsCard() {
  glob_t devices;
  const bool isFound =
      ::glob("/dev/{dri/renderD*,nvidiactl,dxg}", GLOB_BRACE, nullptr, &devices) == 0;
  ::globfree(&devices);
  return isFound;
}

// Without a card SDL would still answer with OpenGL, emulated: slower than the compositor, and
// larger than the whole app. Only under X11 can it show plain pixels instead.
bool PrefersSoftware() {
  // A render driver named by the user wins over this choice, even without a card.
  return !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
         std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && !HasGraphicsCard();
}

}  // namespace

std::unique_ptr<Screen> OpenScreen(SDL_Window& window) {
  if (PrefersSoftware()) {
    // Has to be set before the first `SDL_GetWindowSurface`, which may otherwise put a renderer of
    // its own behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareScreen>(window);
  }
  // SDL_RENDER_DRIVER may name the software renderer in spite of the flag; that one fails the test.
  Handle<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
  // SDL's software renderer does not support custom blend modes, so setting one tells it from the
  // others.
  if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) == 0) {
    return std::make_unique<GpuScreen>(std::move(renderer));
  }
  // A rejected renderer is destroyed on return. The new screen asks for the window's surface only
  // in `Show`, so the two do not meet.
  return std::make_unique<SoftwareScreen>(window);
}

}  // namespace platform::sdl
