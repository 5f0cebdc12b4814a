#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

// Named parameters through which game code asks for a look, and a controller, given by the scene,
// that turns them into one. The controller runs once at the start, and then once at the end of each
// frame in which a parameter changed, hidden or not; so it sees only a frame's final values.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until the controller takes it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  bool TakeTrigger(std::string_view name);

  std::function<void(Animator&)> controller;

 protected:
  void Start() override { ScheduleController(); }

 private:
  void ScheduleController();

  std::map<std::string, int, std::less<>> parameters_;
  bool isScheduled_ = false;
};

}  // namespace engine
