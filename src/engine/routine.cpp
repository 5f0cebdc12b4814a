#include "engine/routine.h"

namespace engine {

struct RunningRoutine {
  RunningRoutine(const Component& owner, Routine routine)
      : owner(&owner), routine(std::move(routine)) {}

  const Component* owner;
  Routine routine;
  bool hasEnded = false;
  bool waitsInRealTime = false;
  double wakeTime = 0;
  std::int64_t lastFrame = 0;
};

bool RoutineHandle::IsRunning() const {
  const auto running = routine_.lock();
  return running && !running->hasEnded;
}

void RoutineHandle::Stop() const {
  if (const auto running = routine_.lock()) running->hasEnded = true;
}

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  running_.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
  for (const auto& running : running_) {
    if (running->owner == &owner) running->hasEnded = true;
  }
}

void Routines::ResumeDue() {
  // By index, as a routine may start others.
  for (std::size_t index = 0; index < running_.size(); ++index) {
    RunningRoutine& running = *running_[index];
    if (running.hasEnded || running.lastFrame == clock_.frame) continue;
    const double now = running.waitsInRealTime ? clock_.realTime : clock_.gameTime;
    if (Clock::IsDue(running.wakeTime, now)) Resume(running);
  }
}

void Routines::FreeEnded() {
  std::erase_if(running_, [](const auto& running) { return running->hasEnded; });
}

void Routines::Resume(RunningRoutine& running) {
  const Routine::Handle handle = running.routine.handle_;
  try {
    handle.resume();
  } catch (...) {
    running.hasEnded = true;  // The caller may catch it and carry on.
    throw;
  }
  if (handle.done()) running.hasEnded = true;

  const Routine::Wait wait = handle.promise().wait;
  running.waitsInRealTime = wait.isRealTime;
  running.wakeTime = (wait.isRealTime ? clock_.realTime : clock_.gameTime) + wait.seconds;
  running.lastFrame = clock_.frame;
}

}  // namespace engine
