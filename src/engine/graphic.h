// What draws: the base of all graphics, the sprites of the table, and their hit tests.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color;
};

// A picture on the table, centred on its object.
class SpriteRenderer : public Graphic {
 public:
  Box Bounds() const;

  Sprite sprite;
  Vec2 size{1, 1};       // World units, at a scale of 1.
  int sortingOrder = 0;  // Higher draws in front. Canvases are ordered on the same scale.
  // Rasterises at the present scale. For a picture that stays scaled, not for one that is animated.
  bool isRasterisedToScale = false;

 protected:
  void Draw(Painter& painter) const override;
};

// The area in which an object of the table can be touched.
class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;  // From the object to the area's centre.
  bool isEnabled = true;
};

// Bit n selects the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// The shown objects whose enabled collider holds the world point, the one drawn in front first.
std::vector<Object*> HitTestAll(Runtime& runtime, Vec2 point, LayerMask layers = kAllLayers);
// The first of those, or null.
Object* HitTest(Runtime& runtime, Vec2 point, LayerMask layers = kAllLayers);

}  // namespace engine
