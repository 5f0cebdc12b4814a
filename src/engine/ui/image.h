#pragma once

#include "engine/draw_list.h"
#include "engine/graphic.h"

namespace engine {

// A picture that fills its object's rectangle. Without a sprite it draws nothing.
class Image : public Graphic {
 public:
  Sprite sprite;
  bool preserveAspect = false;
  bool isRound = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // Drawn as if clamped to 0..1.
  // For panels and backdrops. Controls take touches by themselves.
  bool blocksTouches = false;

 protected:
  void Draw(Painter& painter) const override;
  bool TakesTouches() const override { return blocksTouches; }
};

}  // namespace engine
