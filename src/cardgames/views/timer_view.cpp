/*
 * Counts time down frame by frame in routines. UserTimer runs a count of its own beside that of
 * its TimerView; its setters write to both, which keeps the two in step. Starting does not reset
 * the current time, so it has to be set beforehand.
 */
#include "cardgames/views/timer_view.h"

#include "engine/runtime.h"

namespace com::quarnel::cardgames::views {

void TimerView::StartTimer() {
  timerCoroutine.Stop();
  hasCountdown_ = true;
  timerCoroutine = StartRoutine(CountDown());
}

void TimerView::StopTimer() {
  std::exchange(timerCoroutine, {}).Stop();
  hasCountdown_ = false;
}

void TimerView::ResumeTimer() {
  // Starting again resumes, because currentTime still holds what was left. After StopTimer the
  // flag is false and nothing happens.
  if (hasCountdown_ && !timerCoroutine.IsRunning()) StartTimer();
}

engine::Routine TimerView::CountDown() {
  while (currentTime >= minTime) {
    currentTime -= runtime().clock().deltaTime;
    fill->fillAmount = maxTime > 0 ? currentTime / maxTime : 0;
    co_await engine::NextFrame{};
  }
}

void UserTimer::StartTimer() {
  timer->SetActive(true);
  shade->color.a = maxAlpha;
  timerCoroutine.Stop();
  timerCoroutine = StartRoutine(CountDown());
  timer->StartTimer();
}

void UserTimer::StopTimer() {
  std::exchange(timerCoroutine, {}).Stop();
  timer->StopTimer();
  timer->SetActive(false);
}

void UserTimer::SetTime(float time) {
  maxTime = time;
  timer->SetTime(time);
}

void UserTimer::SetCurrentTime(float time) {
  currentTime = time;
  timer->SetCurrentTime(time);
}

engine::Routine UserTimer::CountDown() {
  const float halfTime = maxTime / 2;
  float shadeTime = 0;
  while (currentTime >= minTime) {
    const float step = runtime().clock().deltaTime;
    currentTime -= step;
    if (currentTime < halfTime) {
      shadeTime += step;
      // With a maxTime of 10 the fade begins below 5 seconds; 2.5 seconds later the alpha is half
      // of maxAlpha.
      shade->color.a = engine::Lerp(maxAlpha, 0.f, engine::Clamp01(shadeTime / halfTime));
    }
    co_await engine::NextFrame{};
  }
  shade->color.a = 0;
}

}  // namespace com::quarnel::cardgames::views
