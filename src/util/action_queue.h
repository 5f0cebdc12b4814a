// Actions put off until their owner's next turn.
#pragma once

#include <utility>
#include <vector>

#include "util/lifetime.h"

namespace com::quarnel::util {

class ActionQueue {
 public:
  void Add(Action action) { actions_.push_back(std::move(action)); }

  // Runs the actions in the order they were added. One added meanwhile waits for the next run.
  void Run() {
    for (Action& action : std::exchange(actions_, {})) Invoke(std::move(action));
  }

 private:
  std::vector<Action> actions_;
};

}  // namespace com::quarnel::util
