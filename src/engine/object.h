// A node of the scene tree: a name, a place, components and children.
//
// Table objects are points, measured in world units. Below a `Canvas` the unit is the canvas pixel,
// and an object is a rectangle anchored to its parent's. Both live in one world, so a world
// position carries over from one to the other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Object : public util::Lifetime {
 public:
  Object(Runtime& runtime, std::string name);
  ~Object();

  Runtime& runtime() const { return runtime_; }

  // The tree. Later children draw over earlier ones.

  Object& AddChild(std::string name);
  Object* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // The first descendant of that name, hidden or not, depth first.
  Object* FindChild(std::string_view name) const;
  // Makes this the last child of `parent`, keeping its place, angle and size in the world.
  void SetParent(Object& parent);
  void SetAsLastSibling();
  // Takes the object out of the tree at once. It is freed at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return isDestroyed_; }
  // Moves the object out of its scene, to live on across scene loads.
  void KeepAcrossScenes();

  // Visibility. Hiding an object ends the routines on it and below it.

  void SetActive(bool isActive);
  // The object's own flag.
  bool IsActive() const { return isActive_; }
  // Active, as are all its parents.
  bool IsShown() const { return isShown_; }

  // Components. One added to a running scene wakes and starts before the next drawing.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // For a component that must be there; raises `std::logic_error` when it is not.
  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (!component) FailToGet(typeid(T).name());
    return *component;
  }

  // On this object or below it, hidden or not, depth first.
  template <class T>
  T* FindInChildren() const {
    if (T* own = Find<T>()) return own;
    for (const auto& child : children_) {
      if (T* match = child->FindInChildren<T>()) return match;
    }
    return nullptr;
  }

  // On this object or the nearest above it.
  template <class T>
  T* FindInParents() const {
    T* own = Find<T>();
    return own || !parent_ ? own : parent_->FindInParents<T>();
  }

  // Visits this object and all below it, parents first. `visit` must not change the tree.
  void ForEach(const std::function<void(Object&)>& visit);

  // Place.

  Vec2 AnchoredPosition() const { return position.xy(); }
  void SetAnchoredPosition(Vec2 point) { position = Vec3::From(point, position.z); }
  Vec3 WorldPosition() const { return WorldTransform().position; }
  void SetWorldPosition(Vec3 worldPosition);
  float WorldRotation() const { return WorldTransform().rotation; }
  void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }
  // Into the parent's space, anchors included.
  Transform LocalTransform() const { return TransformIn(ParentRect()); }
  Transform WorldTransform() const;
  // The object's rectangle in its own space, whose origin is the pivot.
  Box Rect() const { return RectIn(ParentRect()); }
  Box WorldBounds() const { return WorldTransform().Apply(Rect()); }

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31; hit tests select layers by a mask.

  Vec3 position;  // Of the pivot, from the anchors, in the parent's space.
  float rotation = 0;
  // Pictures are rasterised for a scale of 1: lay out by size, and keep the scale for animations.
  Vec2 scale{1, 1};

  // The anchors are shares of the parent's rectangle. `size` is added to the span between them, so
  // with both at one point it is simply the size. The pivot is a share of the own rectangle.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size;

 private:
  friend class Painter;
  friend class Stage;

  void Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void RefreshShown();
  // Adds the started components whose objects it changed to `affected`.
  void SpreadShown(std::vector<Component*>& affected);
  [[noreturn]] void FailToGet(const char* type) const;

  Box ParentRect() const { return parent_ ? parent_->Rect() : Box{}; }
  Box RectIn(const Box& parentRect) const;
  Vec3 AnchorIn(const Box& parentRect) const;
  Transform TransformIn(const Box& parentRect) const;
  void SetWorldTransform(const Transform& world);

  Runtime& runtime_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool isActive_ = true;
  bool isShown_ = true;
  bool isDestroyed_ = false;
};

// Builds a new object under `parent`: a card, a row of a list.
using Template = std::function<Object&(Object& parent)>;

// Builds an object from the template and wakes its components. They start before the next drawing.
Object& Instantiate(const Template& build, Object& parent);

}  // namespace engine
