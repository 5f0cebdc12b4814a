/*
 * Slides a message in, lets it stay and moves it away. The shorter Show overloads choose positions
 * and times for the longest one, which cancels the previous message and starts the slide; the
 * slide's end starts the stay through AutoHide.
 */
#include "ui/toast.h"

#include "engine/tween.h"
#include "util/log.h"

using engine::Vec2;

void Toast::Start() {
  object().name = "toast";
  Hide();
  object().SetActive(false);
}

void Toast::Show(std::string text) { Show(std::move(text), from, to, showTime, visibleTime); }

void Toast::Show(std::string text, float time) {
  isAutoHide = true;
  Show(std::move(text), from, to, showTime, time);
}

void Toast::Show(std::string text, int position, int time) {
  util::LogInfo("Show Toast");
  if (autHideCoroutine_.IsRunning()) util::LogInfo("The previous toast is stopped");
  const Vec2 start = position == TOP || position == TOP_TO_CENTER ? fromTop : fromBottom;
  // For TOP and SHORT the banner goes from `fromTop` to `topPosition` and stays for `shortTime`; a
  // time of 4 means 4 seconds.
  Show(std::move(text), start, EndOf(position), showTime, StayTimeOf(time));
}

void Toast::Show(std::string text, Vec2 start, Vec2 end, float slideTime, float stayTime) {
  // Both must end first: an old auto-hide would pull the new message away early, and an old slide
  // would go on moving the banner.
  autHideCoroutine_.Stop();
  engine::StopTweens(object());
  message->text = std::move(text);
  object().SetActive(true);

  const auto moveTo = [this](Vec2 point) { object().SetAnchoredPosition(point); };
  moveTo(start);
  engine::ValueTo(object(), start, end, moveTo,
                  {.time = slideTime,
                   .ease = engine::Ease::OutCubic,
                   .onComplete = [this, stayTime] { AutoHide(stayTime); }});
}

void Toast::Hide() {
  // A slide that went on would bring the banner straight back.
  engine::StopTweens(object());
  object().SetAnchoredPosition(from);
}

float Toast::StayTimeOf(int time) const {
  if (time == SHORT) return shortTime;
  if (time == MEDIUM) return mediumTime;
  if (time == LONG) return longTime;
  return static_cast<float>(time);
}

Vec2 Toast::EndOf(int position) const {
  if (position == TOP) return topPosition;
  if (position == BOTTOM) return bottomPosition;
  return centerPosition;
}

void Toast::AutoHide(float time) {
  // Without `isAutoHide` the message stays until it is replaced or hidden.
  if (!isAutoHide) return;
  autHideCoroutine_ = RunAfter(time, [this] { object().SetAnchoredPosition(fromTop); });
}
