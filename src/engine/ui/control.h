// Controls: UI objects that react to a touch anywhere in their rectangle.
#pragma once

#include <functional>

#include "engine/object.h"
#include "util/event.h"

namespace engine {

class Control : public Component {
 public:
  bool IsPressed() const { return isPressed_; }
  // Shown, interactable, and in no canvas group that is not.
  bool IsUsable() const;
  virtual bool IsDraggable() const { return false; }

  // While false the control looks disabled and ignores touches, though it still shields.
  bool isInteractable = true;

 protected:
  // Points are in the world.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  // The touch began and ended on this control.
  virtual void OnClick() {}

  void OnDisable() override { Release(); }
  void Prepare(DrawState& state) const override;
  bool TakesTouches() const override { return true; }

 private:
  friend class Input;

  void Press(Vec2 point);
  void Release() { isPressed_ = false; }

  bool isPressed_ = false;
};

class Button : public Control {
 public:
  util::Event<> onClick;
  // While pressed, the object and all below it darken and shrink a little. Off for a backdrop.
  bool showsPress = true;

 protected:
  void OnClick() override { onClick(); }
  void Prepare(DrawState& state) const override;
};

// Each tap on the button calls `method` on `owner` with `args`, for as long as the owner lives.
template <class Owner, class Method, class... Args>
void Bind(Button& button, Owner& owner, Method method, Args... args) {
  button.onClick.Add(owner, std::bind_front(method, &owner, args...));
}

class Toggle;

// Of the toggles that join it, at most one is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {
 private:
  friend class Toggle;

  util::Ref<Toggle> selected_;
};

class Toggle : public Button {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);

  Object* checkmark = nullptr;  // Shown while the toggle is on.
  ToggleGroup* group = nullptr;
  util::Event<bool> onValueChanged;

 protected:
  void Awake() override { ShowState(); }
  void OnClick() override;

 private:
  void ShowState();

  bool isOn_ = false;
};

// A horizontal slider. Setting a bound keeps the value inside; should the bounds cross, the minimum
// holds.
class Slider : public Control {
 public:
  float Value() const { return value_; }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetValue(float value);
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool IsDraggable() const override { return true; }

  bool wholeNumbers = false;
  // The slider anchors both within their parents; the handle's parent is the track.
  Object* fill = nullptr;
  Object* handle = nullptr;
  util::Event<float> onValueChanged;

 protected:
  void Awake() override { ShowValue(); }
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

 private:
  void ShowValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
