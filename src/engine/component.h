// A component gives a scene object a look or a behaviour.
#pragma once

#include "engine/routine.h"
#include "util/lifetime.h"

namespace engine {

class Object;
class Runtime;
struct DrawState;
class Painter;

// When a scene loads, all its components wake and then all start, each time in this order, hidden
// ones too. Within one rank the order is that in which they were added.
enum class StartOrder { Service, Widget, RootController, ViewController };

// Its life as a `util::Lifetime` ends after `OnDestroy`. It is freed only between frames, so a
// callback may destroy its own object or load a scene and still carry on.
class Component : public util::Lifetime {
 public:
  virtual ~Component() = default;

  // Neither is available in the constructor.
  Object& object() const { return *object_; }
  Runtime& runtime() const;

  // A routine cannot start on a hidden object: it is dropped, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  // A routine that waits `seconds` of game time and then runs `action`.
  RoutineHandle RunAfter(float seconds, util::Action action);
  void StopAllRoutines();

 protected:
  virtual StartOrder GetStartOrder() const { return StartOrder::Widget; }

  virtual void Awake() {}
  virtual void Start() {}
  // Every frame while the object is shown. `LateUpdate` follows the routines and the tweens.
  // Overrides must not call these bodies, which take a component off the per-frame lists.
  virtual void Update() { hasUpdate_ = false; }
  virtual void LateUpdate() { hasLateUpdate_ = false; }
  // After the start: the object became shown or hidden, by its own flag or by a parent's.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // For components that woke. All that goes in the same frame is still there to be used.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnScreenResize() {}

  // Changes how the object and all below it are drawn and touched.
  virtual void Prepare(DrawState& /*state*/) const {}
  virtual void Draw(Painter& /*painter*/) const {}
  // Whether a touch in the object's rectangle lands here instead of on what lies behind.
  virtual bool TakesTouches() const { return false; }

 private:
  friend class Object;
  friend class Painter;
  friend class Stage;

  enum class Phase { Added, Awake, Started };

  Object* object_ = nullptr;
  Phase phase_ = Phase::Added;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace engine
