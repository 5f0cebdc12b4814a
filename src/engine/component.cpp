/*
 * Reaches the runtime through the owning object and keeps a component's routines there, under the
 * component's own name for `StopAllRoutines`.
 */
#include "engine/component.h"

#include "engine/runtime.h"
#include "util/log.h"

namespace engine {
namespace {

// Both parameters are taken by value: the coroutine outlives the call that made it, so its frame
// must own them.
Routine WaitThenRun(float seconds, util::Action action) {
  co_await Seconds{seconds};
  if (action) action();
}

}  // namespace

Runtime& Component::runtime() const { return object_->runtime(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (object_->IsShown()) return runtime().routines().Start(*this, std::move(routine));
  util::LogWarning("A routine cannot start on the hidden object {}", object_->name);
  return {};
}

RoutineHandle Component::RunAfter(float seconds, util::Action action) {
  return StartRoutine(WaitThenRun(seconds, std::move(action)));
}

void Component::StopAllRoutines() { runtime().routines().StopAll(*this); }

}  // namespace engine
