// Walks the shown objects, to list what is drawn or to find what a touch lands on.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"

namespace engine {

class Component;
class Object;

// What an object inherits from those above it.
struct DrawState {
  Transform transform;  // To the world.
  Box rect;
  Color tint;
  Box clip;                 // In screen pixels.
  float pixelsPerUnit = 1;  // Screen pixels to one of the object's units, at rest.
  int sortingOrder = 0;
  bool isOnCanvas = false;
  bool takesTouches = true;
};

class Painter {
 public:
  explicit Painter(const Camera& camera) : camera_(camera) {}

  // Replaces the content of `list`, whose memory it reuses.
  void Paint(const Object& root, DrawList& list);
  struct Touched {
    Object* object = nullptr;
    bool coversScreen = false;  // As a dim layer or an ad does.
  };

  // The frontmost object that takes touches at the pixel; null when there is none.
  Touched FindTouchedAt(Object& root, Vec2 pixel);
  Object* FindTouched(Object& root, Vec2 pixel) { return FindTouchedAt(root, pixel).object; }

  // For `Component::Draw`: the state of the object being drawn.
  const DrawState& state() const { return *state_; }
  // For `Component::Draw`: adds an item that covers `rect`, in the space of `state`.
  void Add(std::variant<Picture, Lettering> content, Color color, const Box& rect,
           const DrawState& state);

 private:
  struct Entry {
    int sortingOrder;
    float depth;
    DrawItem item;
  };

  using Visit = std::function<void(const Component&)>;

  bool CoversScreen(const DrawState& state) const;

  void Walk(const Object& root, const Visit& visit);
  void Walk(const Object& object, const DrawState& above, const Visit& visit);

  const Camera& camera_;
  const DrawState* state_ = nullptr;
  const Object* object_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<Entry*> order_;
};

}  // namespace engine
