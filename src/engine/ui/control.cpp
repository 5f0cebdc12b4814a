/*
 * Holds the state and the looks of buttons, toggles and sliders. Presses, drags and clicks end in
 * SetIsOn or SetValue, the same setters that other code calls, so the display and the change
 * events behave alike for both. The Prepare methods only alter the DrawState for a frame and leave
 * the object's own colour and scale alone.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/painter.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{0.65f, 0.65f, 0.65f, 0.75f};
constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr float kPressedScale = 0.96f;

}  // namespace

bool Control::IsUsable() const {
  if (!isInteractable || !object().IsShown()) return false;
  // Starts at the control's own object and climbs to the root; a single group that is not
  // interactable is enough.
  for (const Object* above = &object(); above; above = above->parent()) {
    const auto* group = above->Find<CanvasGroup>();
    if (group && !group->isInteractable) return false;
  }
  return true;
}

void Control::Prepare(DrawState& state) const {
  if (!isInteractable) state.tint = state.tint * kDisabledTint;
}

void Control::Press(Vec2 point) {
  isPressed_ = true;
  OnPress(point);
}

void Button::Prepare(DrawState& state) const {
  Control::Prepare(state);
  if (!IsPressed() || !showsPress) return;
  state.tint = state.tint * kPressedTint;
  // About the rectangle's centre, wherever the pivot is.
  const Vec3 shift = Vec3::From(state.rect.Centre() * (1 - kPressedScale));
  // Scaling alone would pull the centre towards the pivot. With the centre at x = 100 the shift is
  // 4, and 0.96 * 100 + 4 is 100 again.
  state.transform = state.transform.Nest({shift, 0, {kPressedScale, kPressedScale}});
}

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(isOn_, isOn) == isOn) return;
  if (isOn && group) {
    // The group points to this toggle before the previous one goes off, and that one's listeners
    // hear of it before this one's do. A toggle switched off by code stays selected_, hence the
    // test against this: turning it on again must not switch it off.
    Toggle* previous = std::exchange(group->selected_, this).get();
    if (previous && previous != this) previous->SetIsOn(false);
  }
  ShowState();
  onValueChanged(isOn);
}

void Toggle::OnClick() {
  // In a group a tap can only switch on; tapping the toggle that is on changes nothing but still
  // raises onClick.
  SetIsOn(group != nullptr || !isOn_);
  Button::OnClick();
}

void Toggle::ShowState() {
  if (checkmark) checkmark->SetActive(isOn_);
}

void Slider::SetValue(float value) {
  // The minimum is applied last and so wins over a smaller maximum: with bounds 5 and 3 the result
  // is 5.
  const float bounded = std::max(std::min(wholeNumbers ? std::round(value) : value, max_), min_);
  const bool isChanged = std::exchange(value_, bounded) != bounded;
  // Needed even for an unchanged value, since the bounds may have moved: 2 is half of 0..4 but a
  // quarter of 0..8.
  ShowValue();
  if (isChanged) onValueChanged(bounded);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
  const Object& track = handle ? *handle->parent() : object();
  const Box rect = track.Rect();
  if (rect.Size().x <= 0) return;
  const float share = (track.WorldTransform().Invert(point).x - rect.min.x) / rect.Size().x;
  SetValue(Lerp(min_, max_, Clamp01(share)));
}

void Slider::ShowValue() {
  // Equal or crossed bounds show a full bar instead of dividing by zero or by a negative range.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 1;
  if (fill) fill->anchorMax.x = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace engine
