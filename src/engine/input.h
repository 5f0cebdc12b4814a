// Input: the events that the platform posts, and what a frame sees of them.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "util/lifetime.h"

namespace engine {

class Control;
class InputField;
class Runtime;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The first finger, or the mouse with its primary button down. Further fingers are never reported.
struct Touch {
  TouchPhase phase;
  Vec2 position;  // Screen pixels.
};

// A letter key is the code of its capital.
enum class Key { Backspace = 8, Enter = 13, Back = 27, P = 'P' };

struct KeyPress {
  Key key;
};
struct TypedText {
  std::string text;
};
struct WheelTurn {
  Vec2 position;
  float notches;  // Positive away from the user.
};
struct ScreenResize {
  Vec2 size;
};
struct PauseChange {
  bool isPaused;
};
struct FocusChange {
  bool hasFocus;
};
struct QuitRequest {};

using InputEvent = std::variant<Touch, KeyPress, TypedText, WheelTurn, ScreenResize, PauseChange,
                                FocusChange, QuitRequest>;

class Input {
 public:
  explicit Input(Runtime& runtime) : runtime_(runtime) {}

  // A touch begins in one frame and ends in a later one, however quick it was.
  const std::optional<Touch>& touch() const { return touch_; }
  // Where the touch is, or last was.
  Vec2 pointerPosition() const { return pointerPosition_; }
  // Whether this frame's touch is on the UI, or began on a layer over the whole screen. Such a
  // layer may close as the touch begins, and the rest of that touch is still not the table's.
  bool IsPointerOverUi() const { return touch_ && (beganOnCover_ || isOnUi_); }
  // Whether the key went down in this frame. An input field that is being edited takes all keys.
  bool IsKeyDown(Key key) const;
  // As `IsKeyDown`, but nothing else then sees the key.
  bool TakeKey(Key key) { return std::erase(keysDown_, key) > 0; }

  // Ends the edit of the field that has the keyboard and gives it to `field`, which may be null.
  void SetFocus(InputField* field);
  bool HasFocus(const InputField& field) const;

  // The runtime's side.
  void BeginFrame();
  // Whether the event has to wait for the next frame, so that this one misses nothing.
  bool MustWait(const InputEvent& event) const;
  void Handle(const Touch& touch);
  void Handle(const KeyPress& press);
  void Handle(const TypedText& typed);
  void Handle(const WheelTurn& turn);
  void CancelTouch();

 private:
  bool IsTouchDown() const;
  // The control that a touch at the pointer reaches, if it can be used.
  Control* ControlAtPointer();
  void Press();
  void Drag();
  void Release(bool isCanceled);

  Runtime& runtime_;
  std::optional<Touch> touch_;
  Vec2 pointerPosition_;
  Vec2 pressPosition_;
  bool beganOnCover_ = false;
  bool isOnUi_ = false;
  bool isDragging_ = false;
  std::vector<Key> keysDown_;
  util::Ref<Control> pressed_;
  util::Ref<Control> dragTarget_;
  util::Ref<InputField> focus_;
};

}  // namespace engine
