// A message banner that slides in, stays for a while and then jumps away above the screen.
// A new message replaces the last one, whether that is still sliding or staying.
#pragma once

#include <string>

#include "engine/ui/text.h"

class Toast : public engine::Component {
 public:
  // Positions. Any other value counts as `BOTTOM_TO_CENTER`.
  static constexpr int BOTTOM_TO_CENTER = 1;
  static constexpr int TOP_TO_CENTER = 2;
  static constexpr int TOP = 3;
  static constexpr int BOTTOM = 4;
  // Stay times. Any other value is that many seconds.
  static constexpr int SHORT = 1000;
  static constexpr int MEDIUM = 1001;
  static constexpr int LONG = 1002;

  void Show(std::string text);
  // Also sets `isAutoHide`, for good.
  void Show(std::string text, float time);
  void Show(std::string text, engine::Vec2 start, engine::Vec2 end, float slideTime,
            float stayTime);
  void Show(std::string text, int position, int time);
  // Back to `from`. A pending auto-hide keeps running.
  void Hide();

  // Positions are anchored positions; times are seconds, and a stay counts from the slide's end.
  engine::Vec2 from;
  engine::Vec2 to;
  float showTime = 0;
  float visibleTime = 0;
  bool isAutoHide = false;
  bool IsVisible = false;  // For its owner to keep; the toast never touches it.
  engine::Text* message = nullptr;
  float shortTime = 1;
  float mediumTime = 3;
  float longTime = 5;
  engine::Vec2 centerPosition;
  engine::Vec2 topPosition;
  engine::Vec2 bottomPosition;
  engine::Vec2 fromTop;
  engine::Vec2 fromBottom;

 protected:
  void Start() override;

 private:
  float StayTimeOf(int time) const;
  engine::Vec2 EndOf(int position) const;
  void AutoHide(float time);

  engine::RoutineHandle autHideCoroutine_;
};
