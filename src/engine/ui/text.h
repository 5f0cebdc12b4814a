#pragma once

#include <string>

#include "engine/draw_list.h"
#include "engine/graphic.h"

namespace engine {

// A text inside its object's rectangle.
class Text : public Graphic {
 public:
  // What the text would take unshrunk, wrapped at the rectangle's width if its style wraps.
  Vec2 PreferredSize() const;

  std::string text;
  TextStyle style;
  bool hasCaret = false;

 protected:
  void Draw(Painter& painter) const override;
};

}  // namespace engine
