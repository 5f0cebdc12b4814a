// Drag and drop for any object of the table. Touch positions are screen pixels.
#pragma once

#include "engine/object.h"

class ITouchInputHandler {
 public:
  virtual ~ITouchInputHandler() = default;

  virtual void TouchDown(engine::Vec3 position) = 0;
  virtual void TouchUp(engine::Vec3 position) = 0;
  virtual void TouchMove(engine::Vec3 position) = 0;
};

// A component that takes what is dropped on its object's collider.
class IDropArea {
 public:
  virtual ~IDropArea() = default;

  virtual void OnDrop(engine::Object& dropObject, engine::Vec3 pointerPosition) = 0;
};

class TouchInputHandler : public engine::Component, public ITouchInputHandler {
 public:
  void TouchDown(engine::Vec3 position) override { BeginDrag(position); }
  void TouchUp(engine::Vec3 position) override;
  void TouchMove(engine::Vec3 position) override { Drag(position); }

  void BeginDrag(engine::Vec3 position);
  void Drag(engine::Vec3 position);
  // Over colliders of which none is a drop area the object goes back; over nothing it stays.
  void EndDrag(engine::Vec3 position);

  engine::Vec3 startPosition;
  engine::Vec3 offset;  // From the pointer to the object, in the world.

 private:
  engine::Vec3 WorldPoint(engine::Vec3 position) const;
};
