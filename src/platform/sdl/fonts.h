// Shapes one line of text. No single font has every script, so a line is cut into runs, each with
// the font and the direction that its characters need. Fonts are opened when first needed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/bitmap.h"

namespace platform::sdl {

struct Pen {
  engine::Typeface typeface;
  float size;  // The em, in pixels.

  auto operator<=>(const Pen&) const = default;
};

class Fonts {
 public:
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  int WidthOf(std::u32string_view line, const Pen& pen);
  // Emoji keep their own colours.
  void Draw(std::u32string_view line, const Pen& pen, engine::Color color, Bitmap& target, int left,
            int baseline);

 private:
  class Font;
  struct Run;

  // From left to right.
  std::vector<Run> SplitIntoRuns(std::u32string_view line, engine::Typeface typeface);
  Font& FontFor(std::u32string_view character, engine::Typeface typeface);

  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace platform::sdl
