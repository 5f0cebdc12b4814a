// Timed routines: coroutines that a component starts and that wait across frames.
//
//   engine::Routine Dealer::Deal(int cards) {
//     for (int card = 0; card < cards; ++card) {
//       DealOne();
//       co_await engine::Seconds{0.1f};
//     }
//   }
//
// A routine runs at once up to its first wait, and ends when it is stopped or when its object is
// hidden or destroyed. One that stops itself runs on to its next wait. A routine takes its
// arguments by value and is never a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {

class Component;

// Every wait lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
  float value;
};
struct RealSeconds {
  float value;
};

class [[nodiscard]] Routine {
 public:
  struct Wait {
    float seconds = 0;
    bool isRealTime = false;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame) { return Suspend({}); }
    std::suspend_always await_transform(Seconds time) { return Suspend({time.value, false}); }
    std::suspend_always await_transform(RealSeconds time) { return Suspend({time.value, true}); }

    std::suspend_always Suspend(Wait next) {
      wait = next;
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Routines;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct RunningRoutine;

// Refers to a started routine, or to none. Dropping the handle does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  // Does nothing for a routine that has ended.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

// The routines of one runtime. Those due in a frame resume in the order they were started.
class Routines {
 public:
  explicit Routines(const Clock& clock) : clock_(clock) {}

  RoutineHandle Start(const Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void ResumeDue();
  // Never called from inside a routine.
  void FreeEnded();

 private:
  void Resume(RunningRoutine& running);

  const Clock& clock_;
  std::vector<std::shared_ptr<RunningRoutine>> running_;
};

}  // namespace engine
