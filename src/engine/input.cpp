/*
 * Turns touches, keys, typed text and the wheel into presses, drags, clicks, edits and scrolling.
 * `BeginFrame` ages the state of the last frame, `MustWait` tells which events would overwrite
 * what this frame has yet to show, and the `Handle` methods apply the rest. A touch runs through
 * `Press`, `Drag` and `Release`, which share the pressed control and the drag target.
 */
#include "engine/input.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// A finger that strays less than this many canvas pixels is still tapping.
constexpr float kDragThreshold = 24;

// The nearest control at or above `object` that can be dragged now.
Control* FindDraggable(const Object* object) {
  for (; object; object = object->parent()) {
    auto* control = object->Find<Control>();
    if (control && control->IsDraggable() && control->IsUsable()) return control;
  }
  return nullptr;
}

}  // namespace

bool Input::IsKeyDown(Key key) const { return std::ranges::count(keysDown_, key) > 0; }

void Input::SetFocus(InputField* field) {
  // The focus moves before `EndEdit` runs, so a callback from there already finds the new state.
  InputField* previous = std::exchange(focus_, field).get();
  if (previous == field) return;
  runtime_.device().SetTextInputEnabled(field != nullptr);
  if (previous) previous->EndEdit();
}

bool Input::HasFocus(const InputField& field) const { return focus_.get() == &field; }

void Input::BeginFrame() {
  keysDown_.clear();
  // A finished touch stays readable for the rest of its frame and is dropped here; one still held
  // stays, without movement.
  if (IsTouchDown()) {
    touch_->phase = TouchPhase::Stationary;
  } else {
    touch_.reset();
  }
}

bool Input::MustWait(const InputEvent& event) const {
  // Keys are noted only while no field has the focus, so repeated backspaces in a field need not
  // wait.
  if (const auto* press = std::get_if<KeyPress>(&event)) return IsKeyDown(press->key);
  if (!touch_ || !std::holds_alternative<Touch>(event)) return false;
  // A touch that goes down and up between two frames is spread over both: `Began` in the first,
  // `Ended` in the second. A new touch likewise waits until the ended one has had its frame.
  return touch_->phase == TouchPhase::Began || !IsTouchDown();
}

bool Input::IsTouchDown() const {
  return touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled;
}

void Input::Handle(const Touch& touch) {
  // A second beginning, or the rest of a touch that was cancelled.
  if ((touch.phase == TouchPhase::Began) == IsTouchDown()) return;
  touch_ = touch;
  pointerPosition_ = touch.position;
  const Painter::Touched touched = runtime_.FindTouchedAt(touch.position);
  isOnUi_ = touched.object != nullptr;

  if (touch.phase == TouchPhase::Began) {
    beganOnCover_ = touched.coversScreen;
    Press();
  }
  if (touch.phase == TouchPhase::Moved) Drag();
  if (!IsTouchDown()) Release(touch.phase == TouchPhase::Canceled);
}

void Input::Handle(const KeyPress& press) {
  if (!focus_) {
    keysDown_.push_back(press.key);
  } else if (press.key == Key::Backspace) {
    focus_->EraseLast();
  } else if (press.key == Key::Enter || press.key == Key::Back) {
    SetFocus(nullptr);
  }
}

void Input::Handle(const TypedText& typed) {
  if (focus_) focus_->Type(typed.text);
}

void Input::Handle(const WheelTurn& turn) {
  const Object* touched = runtime_.FindTouched(turn.position);
  auto* scrollView = touched ? touched->FindInParents<ScrollView>() : nullptr;
  if (scrollView && scrollView->IsUsable()) scrollView->TurnWheel(turn.notches);
}

// Does nothing when no touch is down, as `Handle` then drops any phase but `Began`.
void Input::CancelTouch() { Handle(Touch{TouchPhase::Canceled, pointerPosition_}); }

Control* Input::ControlAtPointer() {
  const Object* touched = runtime_.FindTouched(pointerPosition_);
  auto* control = touched ? touched->FindInParents<Control>() : nullptr;
  return control && control->IsUsable() ? control : nullptr;
}

void Input::Press() {
  isDragging_ = false;
  pressPosition_ = pointerPosition_;
  pressed_ = ControlAtPointer();
  dragTarget_ = FindDraggable(runtime_.FindTouched(pointerPosition_));

  // A press anywhere but on the focused field ends the edit, and does so before the new control
  // hears of the press.
  if (focus_.get() != pressed_.get()) SetFocus(nullptr);
  if (pressed_) pressed_->Press(runtime_.camera().ScreenToWorld(pointerPosition_));
}

void Input::Drag() {
  if (!dragTarget_ || !dragTarget_->IsUsable()) return;
  const Camera& camera = runtime_.camera();
  if (!isDragging_) {
    const bool isOwnPress = dragTarget_.get() == pressed_.get();
    // Measured in canvas pixels, so the threshold suits every screen: at a canvas scale of 0.5, 12
    // screen pixels make 24. A control that was itself pressed follows the finger from the first
    // move.
    const float strayed = Length(pointerPosition_ - pressPosition_) / camera.CanvasScale();
    if (!isOwnPress && strayed < kDragThreshold) return;
    isDragging_ = true;
    // The touch was meant for the list, not for the button in it.
    if (pressed_ && !isOwnPress) std::exchange(pressed_, dragTarget_)->Release();
    // Pressed where the touch began, so that the distance strayed so far counts as part of the
    // drag.
    if (!isOwnPress) dragTarget_->Press(camera.ScreenToWorld(pressPosition_));
    pressed_ = dragTarget_;
  }
  dragTarget_->OnDrag(camera.ScreenToWorld(pointerPosition_));
}

void Input::Release(bool isCanceled) {
  // Both references are cleared before any callback runs, so nothing is left held whatever
  // `OnClick` does.
  Control* pressed = std::exchange(pressed_, {}).get();
  dragTarget_ = {};
  // A control that was hidden meanwhile has let go, even if it is back by now.
  if (!pressed || !pressed->IsPressed()) return;
  pressed->Release();
  // A click needs a touch that ended normally, never became a drag and was lifted over the control
  // it pressed.
  if (!isCanceled && !isDragging_ && ControlAtPointer() == pressed) pressed->OnClick();
}

}  // namespace engine
