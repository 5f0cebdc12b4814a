/*
 * Resolves each touch to a control as it arrives, and later compares that control by identity with
 * the one found by name.
 */
#include "simulate/common/touch_witness.h"

#include "simulate/common/referee.h"

namespace simulate {

void TouchWitness::See(const engine::InputEvent& event) {
  const auto* touch = std::get_if<engine::Touch>(&event);
  const engine::Object* touched = touch ? app_.runtime().FindTouched(touch->position) : nullptr;
  lastTouched_ = touched ? touched->FindInParents<engine::Control>() : nullptr;
}

void TouchWitness::RequireLastTouchOn(std::string_view name) const {
  const engine::Object* object = app_.runtime().root().FindChild(name);
  const engine::Control* control = object ? object->FindInParents<engine::Control>() : nullptr;
  // Without the test for null, an unknown name would match an empty `lastTouched_`.
  Require(control && lastTouched_.get() == control, "the last input was not a touch on {}", name);
}

}  // namespace simulate
