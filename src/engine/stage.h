// The objects of one runtime and the life cycle of their components. Game code has no need of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine {

class Stage {
 public:
  explicit Stage(Runtime& runtime);

  // Its children are the kept objects' root, then the scene's.
  Object& root() { return root_; }
  Object& keptRoot() { return root_.Child(0); }

  void Register(Component& component);
  std::size_t ComponentCount() const { return components_.size(); }
  // Wakes the components that were registered from position `first` on.
  void Wake(std::size_t first);
  void StartNewcomers();

  void Update();
  void LateUpdate();
  void NotifyPause(bool isPaused);
  void NotifyFocus(bool hasFocus);
  void NotifyQuit();
  void NotifyResize();

  void Bury(std::unique_ptr<Object> object);
  // Calls `OnDestroy` on what was destroyed, and frees it.
  void FreeDestroyed();
  // Destroys an object of the root, its components hearing of it while all is still in place.
  void TearDown(Object& top);

 private:
  // In start order.
  std::vector<Component*> InPhase(Component::Phase phase, std::size_t first) const;
  void ForEachStarted(const std::function<void(Component&)>& notify);
  static void Finish(Object& top);

  Object root_;
  std::vector<Component*> components_;  // In the order they were added.
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::size_t firstNewcomer_ = 0;  // All components before it have started.
  std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace engine
