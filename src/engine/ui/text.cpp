/*
 * Measures a text through the display, or by estimate when the runtime has none, and queues it for
 * drawing with its style and caret. The measurement uses the object's present width, so that must
 * be set before PreferredSize is called.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ports/display.h"
#include "engine/runtime.h"
#include "util/text.h"

namespace engine {
namespace {

// For a runtime without a display: every character as wide as an average Latin one.
Vec2 EstimateSize(std::string_view text, const TextStyle& style, float width) {
  constexpr Vec2 kCharacterInEms{0.55f, 1.3f};
  const Vec2 character = kCharacterInEms * style.size;
  // Starts one line high, so an empty text still has a height.
  Vec2 size{0, character.y};
  float x = 0;
  for (const char32_t codePoint : util::DecodeUtf8(text)) {
    // At size 20 a character is 11 by 26: in a width of 50 four fit, and the fifth starts a second
    // line, for a height of 52.
    if (codePoint == '\n' || (style.wraps && x + character.x > width)) {
      size.y += character.y;
      x = 0;
    }
    if (codePoint != '\n') x += character.x;
    size.x = std::max(size.x, x);
  }
  return size;
}

}  // namespace

Vec2 Text::PreferredSize() const {
  const float width = object().Rect().Size().x;
  Display* display = runtime().ports().display;
  return display ? display->MeasureText(text, style, width) : EstimateSize(text, style, width);
}

void Text::Draw(Painter& painter) const {
  if (text.empty() && !hasCaret) return;
  painter.Add(Lettering{text, style, hasCaret}, color, painter.state().rect, painter.state());
}

}  // namespace engine
