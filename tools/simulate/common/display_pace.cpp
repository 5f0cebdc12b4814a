#include "simulate/common/display_pace.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/frame_pace.h"

namespace simulate {
namespace {

using engine::FramePace;

FramePace::Duration ToDuration(double seconds) {
  return std::chrono::duration_cast<FramePace::Duration>(std::chrono::duration<double>(seconds));
}

double ToSeconds(FramePace::Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

}  // namespace

void KeepDisplayPace(driver::Driver& app, lobby_server::Harness::Line& line, double frameTime) {
  app.comparesPictures = true;
  line.pace = [frameTime = ToDuration(frameTime),
               pace = std::optional<FramePace>()](driver::Driver& paced) mutable {
    // The app's real clock, which its frames move on, stands in for the machine's.
    const FramePace::Time began(ToDuration(paced.runtime().clock().realTime));
    if (!pace) pace.emplace(began);
    pace->Ran(began,
              {.hasChanged = paced.HasLastFrameChanged(),
               .hasWaitingMessages = paced.runtime().HasWaitingMessages()},
              frameTime);
    // As the desktop's loop: it waits for input, then sleeps for what is left of the frame.
    FramePace::Time next = pace->due();
    if (const auto wait = pace->InputWait()) next = std::max(next, began + *wait);
    return ToSeconds(next - began);
  };
}

}  // namespace simulate
