/*
 * Moves an object with the pointer and offers it to a drop area at the end. BeginDrag has to come
 * first, as it stores the offset that Drag adds and the position that EndDrag may restore.
 */
#include "cardgames/views/touch_input_handler.h"

#include "engine/graphic.h"
#include "engine/runtime.h"

void TouchInputHandler::TouchUp(engine::Vec3 /*position*/) { util::LogInfo("TouchUp"); }

void TouchInputHandler::BeginDrag(engine::Vec3 position) {
  util::LogInfo("Begin Drag");
  startPosition = object().position;
  offset = object().WorldPosition() - WorldPoint(position);
}

void TouchInputHandler::Drag(engine::Vec3 position) {
  object().SetWorldPosition(WorldPoint(position) + offset);
}

void TouchInputHandler::EndDrag(engine::Vec3 position) {
  util::LogInfo("EndDrag");
  const engine::Vec3 point = WorldPoint(position);
  const std::vector<engine::Object*> hits = engine::HitTestAll(runtime(), point.xy());
  for (const engine::Object* hit : hits) {
    // The first hit that has a drop area takes the object, and later hits are not asked.
    if (auto* area = hit->Find<IDropArea>()) return area->OnDrop(object(), point);
  }
  if (!hits.empty()) object().position = startPosition;
}

engine::Vec3 TouchInputHandler::WorldPoint(engine::Vec3 position) const {
  return engine::Vec3::From(runtime().camera().ScreenToWorld(position.xy()));
}
