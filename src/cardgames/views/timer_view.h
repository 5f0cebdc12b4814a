// Turn timers. They only show the time: the controllers keep their own deadlines.
#pragma once

#include "engine/ui/image.h"

namespace com::quarnel::cardgames::views {

// Counts `currentTime` down and shows its share of `maxTime` as the fill of an image.
class TimerView : public engine::Component {
 public:
  void StartTimer();
  void StopTimer();
  // Unlike a stopped countdown, a paused one can be resumed.
  void PauseTimer() { timerCoroutine.Stop(); }
  void ResumeTimer();

  void SetTime(float time) { maxTime = time; }
  void SetCurrentTime(float time) { currentTime = time; }
  void ResetCurrentTime() { currentTime = maxTime; }
  bool IsActive() const { return object().IsActive(); }
  void SetActive(bool flag) { object().SetActive(flag); }

  engine::Image* fill = nullptr;
  float maxTime = 10;
  float minTime = 0;  // The count ends below it.
  float currentTime = 1;
  engine::RoutineHandle timerCoroutine;

 private:
  engine::Routine CountDown();

  bool hasCountdown_ = false;
};

// Runs a `TimerView`, and fades a shade out during the second half of the time.
class UserTimer : public engine::Component {
 public:
  void StartTimer();
  void StopTimer();
  void SetTime(float time);
  void SetCurrentTime(float time);

  TimerView* timer = nullptr;
  engine::Image* shade = nullptr;
  float maxTime = 10;
  float minTime = 0;
  float currentTime = 0;
  float maxAlpha = 0;
  float minAlpha = 0;
  engine::RoutineHandle timerCoroutine;

 private:
  engine::Routine CountDown();
};

}  // namespace com::quarnel::cardgames::views

namespace views = com::quarnel::cardgames::views;
