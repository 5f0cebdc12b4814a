// What one frame looks like: pictures and texts from back to front, in screen pixels.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace engine {

class Object;

// Which part of a picture shows when its fill amount is below 1.
enum class FillMethod {
  Horizontal,  // From the left.
  Vertical,    // From the bottom.
  Radial,      // From twelve o'clock, clockwise.
};

struct Picture {
  Sprite sprite;
  bool preserveAspect = false;  // Fitted inside the box instead of stretched over it.
  bool isRound = false;         // Covers the box and is cut to the circle inside it.
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;

  bool operator==(const Picture&) const = default;
};

enum class Typeface { Regular, Bold, Title };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A text never leaves its box. One that is too long wraps (if allowed), then shrinks down to
// `smallestShare` of its size, and only then is cut with an ellipsis.
struct TextStyle {
  float size = 36;  // The em, in canvas pixels.
  Typeface typeface = Typeface::Regular;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = false;  // A line feed always breaks the line.
  float smallestShare = 0.6f;

  bool operator==(const TextStyle&) const = default;
};

struct Lettering {
  std::string text;
  TextStyle style;
  bool hasCaret = false;  // After the last character.

  bool operator==(const Lettering&) const = default;
};

struct DrawItem {
  std::variant<Picture, Lettering> content;
  // The item is rasterised at `size`, then scaled and turned about its centre. At rest `scale` is
  // 1, and the pixels fall on the screen's.
  Vec2 centre;
  Vec2 size;
  Vec2 scale{1, 1};
  float rotation = 0;
  Color color;  // Multiplies a picture; colours a text.
  Box clip;
  // Who drew it; for tests, which read the screen. Valid until the next frame.
  const Object* object = nullptr;

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  Vec2 screenSize;
  // Screen pixels to a canvas pixel: text sizes and slicings are multiplied by it.
  float canvasScale = 1;
  std::vector<DrawItem> items;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
