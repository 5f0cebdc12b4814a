// Fits texts into their boxes and keeps their rasters. A text that is too long wraps (if its style
// allows), then shrinks, and at last is cut with an ellipsis.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/pictures.h"

namespace platform::sdl {

class Typesetter {
 public:
  // As `engine::Display::MeasureText`.
  Vec2 Measure(std::string_view text, const engine::TextStyle& style, float width);
  // The item's colour goes into the raster, but for its alpha: a tint would stain the emoji.
  Cutout Cut(const engine::Lettering& lettering, const engine::DrawItem& item, float canvasScale);
  void EndFrame(std::size_t budget);

  std::size_t ByteCount() const { return rasters_.ByteCount(); }

 private:
  using Lines = std::vector<std::u32string>;

  struct Layout {
    Pen pen;
    Lines lines;

    auto operator<=>(const Layout&) const = default;
  };

  struct Request {
    std::string text;
    Pen pen;
    float smallestSize;
    bool wraps;
    Size box;

    auto operator<=>(const Request&) const = default;
  };

  int WidthOf(std::u32string_view line, const Pen& pen);
  int WidthOf(const Layout& layout);
  // Breaks at line feeds, and at spaces where a line would be wider than `width`.
  Layout Break(std::u32string_view text, const Pen& pen, int width);
  // The length of the longest start of `line` that is no wider than `width` with `tail` after it.
  std::size_t LongestStart(std::u32string_view line, std::u32string_view tail, const Pen& pen,
                           int width);
  void SplitLongLines(Layout& layout, int width);
  void CutShort(Layout& layout, Size box);
  Layout Fit(const Request& request);
  const Layout& LayoutFor(const Request& request);
  Bitmap Draw(const Layout& layout, engine::Align align, engine::Color color, bool hasCaret);

  Fonts fonts_;
  Cache<std::tuple<Pen, std::u32string>, int> widths_;
  Cache<Request, Layout> layouts_;
  // By layout and not by box, so that a box may change its size without a new raster.
  Cache<std::tuple<Layout, engine::Align, Pixel, bool>, SharedRaster> rasters_;
};

}  // namespace platform::sdl
