#include "engine/ui/image.h"

#include "engine/painter.h"

namespace engine {

void Image::Draw(Painter& painter) const {
  // Written so that a fill of 0/0 counts as empty.
  if (!sprite || !(fillAmount > 0)) return;
  painter.Add(Picture{sprite, preserveAspect, isRound, fillMethod, Clamp01(fillAmount)}, color,
              painter.state().rect, painter.state());
}

}  // namespace engine
