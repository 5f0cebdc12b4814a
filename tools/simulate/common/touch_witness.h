// Sees each input of the user before the app takes it, and remembers what the last one reached on
// the screen as it stood then: a tap may change the screen at once, and the screen no longer shows
// what was tapped.
#pragma once

#include "driver/driver.h"
#include "engine/ui/control.h"

namespace simulate {

class TouchWitness {
 public:
  explicit TouchWitness(driver::Driver& app) : app_(app) {}

  // Call before the frame that takes `event`.
  void See(const engine::InputEvent& event);

  // Raises `Failure` unless the last input was a touch on the control named `name`, whether that
  // control is still shown or not.
  void RequireLastTouchOn(std::string_view name) const;

 private:
  driver::Driver& app_;
  // Null when the last input was no touch, or a touch that reached no control.
  util::Ref<const engine::Control> lastTouched_;
};

}  // namespace simulate
