#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine {

// A window on a larger child, moved by dragging or by the wheel. Content that is smaller than the
// window rests at its top left.
class ScrollView : public Control {
 public:
  // From 0 (the content's left edge shows) to 1.
  void SetHorizontalPosition(float share) { SetShare({share, Share().y}); }
  // From 0 (the content's bottom shows) to 1 (its top).
  float VerticalPosition() const { return Share().y; }
  void SetVerticalPosition(float share) { SetShare({Share().x, share}); }

  void TurnWheel(float notches);
  bool IsDraggable() const override { return isMovedByUser; }

  Object* content = nullptr;
  bool isHorizontal = false;  // Otherwise it scrolls vertically.
  bool isMovedByUser = true;

 protected:
  void Prepare(DrawState& state) const override { ClipToRect(runtime(), state); }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void LateUpdate() override;

 private:
  // How far the content reaches beyond the window, and how far of that it is scrolled from its top
  // left corner.
  Vec2 Range() const;
  Vec2 Scrolled() const;
  void ScrollTo(Vec2 scrolled);
  void MoveContent(float distance);
  Vec2 Share() const;
  void SetShare(Vec2 share);
  float Along(Vec2 worldPoint) const;

  float lastPoint_ = 0;
  float draggedThisFrame_ = 0;
  float velocity_ = 0;  // Canvas pixels a second.
};

}  // namespace engine
