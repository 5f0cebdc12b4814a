/*
 * Stores parameters as integers and gathers their changes into one deferred run of the controller.
 */
#include "engine/animator.h"

#include "engine/runtime.h"

namespace engine {

void Animator::SetInteger(std::string_view name, int value) {
  // An unset parameter reads as 0, so setting it to 0 neither stores it nor schedules a run.
  if (GetInteger(name) == value) return;
  parameters_[std::string(name)] = value;
  ScheduleController();
}

int Animator::GetInteger(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second;
}

bool Animator::TakeTrigger(std::string_view name) {
  const auto parameter = parameters_.find(name);
  return parameter != parameters_.end() && std::exchange(parameter->second, 0) != 0;
}

void Animator::ScheduleController() {
  if (std::exchange(isScheduled_, true)) return;
  runtime().Defer(Guard([this] {
    // Cleared first, so that a parameter changed by the controller itself schedules another run.
    isScheduled_ = false;
    if (controller) controller(*this);
  }));
}

}  // namespace engine
