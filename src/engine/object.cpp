/*
 * Keeps the scene tree and what follows from it. A parent owns its children and a child points
 * back to its parent, so a move is a Detach, which yields the ownership, followed by an Adopt;
 * destroying hands it to the stage instead. SetParent, Destroy and SetActive finish a change
 * through RefreshShown, which updates the cached visibility of the branch and then tells its
 * started components. World places are not cached but worked out through the parents at each call.
 */
#include "engine/object.h"

#include <stdexcept>

#include "engine/runtime.h"

namespace engine {

Object::Object(Runtime& runtime, std::string name) : name(std::move(name)), runtime_(runtime) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName) {
  Adopt(std::make_unique<Object>(runtime_, std::move(childName)));
  Object& child = *children_.back();
  // With the flags copied, a child of a hidden object starts hidden without an OnDisable, and
  // Destroy returns at once for a child of a destroyed one.
  child.isShown_ = isShown_;
  child.isDestroyed_ = isDestroyed_;
  return child;
}

Object* Object::FindChild(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    if (Object* match = child->FindChild(wanted)) return match;
  }
  return nullptr;
}

void Object::SetParent(Object& parent) {
  if (isDestroyed_ || parent.isDestroyed_) return Destroy();
  // Starts at the new parent itself, so an object cannot go under itself either. Checked before
  // Detach, so that a throw leaves the tree as it was.
  for (const Object* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot become its own descendant");
  }
  // Read before the move, as it depends on the old parent.
  const Transform world = WorldTransform();
  parent.Adopt(Detach());
  SetWorldTransform(world);
  RefreshShown();
}

void Object::SetAsLastSibling() {
  if (Object* parent = parent_) parent->Adopt(Detach());
}

void Object::Destroy() {
  if (isDestroyed_) return;
  ForEach([](Object& object) {
    object.isDestroyed_ = true;
    StopTweens(object);
  });
  // The stage now owns the object, so `this` lives on for the refresh, which hides the whole
  // branch because of the destroyed flag.
  runtime_.stage().Bury(Detach());
  RefreshShown();
}

void Object::DestroyChildren() {
  // Destroying one may take others out of the list.
  while (!isDestroyed_ && !children_.empty()) children_.back()->Destroy();
}

void Object::KeepAcrossScenes() { SetParent(runtime_.stage().keptRoot()); }

void Object::SetActive(bool isActive) {
  isActive_ = isActive;
  RefreshShown();
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
  visit(*this);
  for (const auto& child : children_) child->ForEach(visit);
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  runtime_.stage().Register(*component);
  components_.push_back(std::move(component));
}

void Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  if (!parent_) throw std::logic_error("the root " + name + " cannot be moved or destroyed");
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // The pointer must leave its slot before the erase, which would otherwise free this object.
  std::unique_ptr<Object> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

// The whole branch changes before anyone hears of it, as the callbacks may change the tree or undo
// the change.
void Object::RefreshShown() {
  std::vector<Component*> affected;
  SpreadShown(affected);
  const bool isShown = isShown_;
  for (Component* component : affected) {
    // An earlier callback may have flipped this object again, and that change has made its own
    // calls.
    if (component->object().isShown_ != isShown) continue;
    isShown ? component->OnEnable() : component->OnDisable();
  }
}

void Object::SpreadShown(std::vector<Component*>& affected) {
  const bool isShown = isActive_ && !isDestroyed_ && (!parent_ || parent_->isShown_);
  // What lies below depends on this value and its own flags, so an unchanged value ends the
  // descent. Children are gathered before the object's own components and hear of the change
  // first.
  if (std::exchange(isShown_, isShown) == isShown) return;
  for (const auto& child : children_) child->SpreadShown(affected);
  for (const auto& component : components_) {
    if (!isShown) component->StopAllRoutines();
    if (component->phase_ == Component::Phase::Started) affected.push_back(component.get());
  }
}

void Object::FailToGet(const char* type) const {
  throw std::logic_error(name + " has no component " + type);
}

void Object::SetWorldPosition(Vec3 worldPosition) {
  const Transform above = parent_ ? parent_->WorldTransform() : Transform{};
  position = above.Unnest({worldPosition}).position - AnchorIn(ParentRect());
}

Transform Object::WorldTransform() const {
  return parent_ ? parent_->WorldTransform().Nest(LocalTransform()) : LocalTransform();
}

void Object::SetWorldTransform(const Transform& world) {
  // Needs a parent, so SetParent calls it only after Adopt.
  const Transform local = parent_->WorldTransform().Unnest(world);
  position = local.position - AnchorIn(ParentRect());
  rotation = local.rotation;
  scale = local.scale;
}

Box Object::RectIn(const Box& parentRect) const {
  // In a parent 800 wide, anchors at 0 and 1 with a size of -40 give a width of 760; a pivot of
  // 0.5 then puts the edges at -380 and 380.
  const Vec2 fullSize = parentRect.Size() * (anchorMax - anchorMin) + size;
  const Vec2 min = fullSize * pivot * -1;
  return {min, min + fullSize};
}

Vec3 Object::AnchorIn(const Box& parentRect) const {
  return Vec3::From(parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot));
}

Transform Object::TransformIn(const Box& parentRect) const {
  return {AnchorIn(parentRect) + position, rotation, scale};
}

Object& Instantiate(const Template& build, Object& parent) {
  Stage& stage = parent.runtime().stage();
  // Taken before the build, so that waking begins with the first component the template adds.
  const std::size_t firstNew = stage.ComponentCount();
  Object& object = build(parent);
  stage.Wake(firstNew);
  return object;
}

}  // namespace engine
