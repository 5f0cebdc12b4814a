#include "engine/frame_pace.h"

#include <algorithm>

namespace engine {

void FramePace::Ran(Time began, FrameActivity activity, Duration frameTime) {
  // A burst from the server is handed over at the frame rate, not at the idle one.
  if (activity.hasChanged || activity.hasWaitingMessages) lastActivity_ = began;
  // Counted from when this frame was due, so that late wake-ups do not add up.
  due_ = std::max(due_ + frameTime, began);
  stillFor_ = began - lastActivity_;
}

std::optional<std::chrono::milliseconds> FramePace::InputWait() const {
  if (stillFor_ < kTimeToIdle) return std::nullopt;
  return stillFor_ < kTimeToDoze ? kIdleWait : kDozingWait;
}

}  // namespace engine
