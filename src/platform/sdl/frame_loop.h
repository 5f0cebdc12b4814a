// The desktop's loop of frames, apart from the window and the clock. Its pace is
// `engine::FramePace`'s: while the picture changes, or messages from the server wait to be handed
// over (one a frame), frames follow at the app's frame rate. Once it has been still for a moment
// the loop sleeps until there is input, waking only often enough for timers and the network.
#pragma once

#include <chrono>

#include "engine/runtime.h"

namespace platform::sdl {

using SteadyClock = std::chrono::steady_clock;

// What the loop asks of the machine that it runs on.
class FrameHost {
 public:
  virtual ~FrameHost() = default;

  virtual SteadyClock::time_point Now() = 0;
  virtual void SleepUntil(SteadyClock::time_point time) = 0;
  // Until there is input, for `longest` at most.
  virtual void WaitForInput(std::chrono::milliseconds longest) = 0;
  virtual SteadyClock::duration FrameTime() = 0;
  // Reads the input and runs a frame, `elapsed` real seconds after the last. True when there was
  // input or a new picture.
  virtual bool RunFrame(engine::Runtime& runtime, double elapsed) = 0;
  // Uses the time that a light frame left over; true when it changed the picture.
  virtual bool PrepareNext() = 0;
  // The loop is about to idle: whatever was drawn roughly is drawn at its best.
  virtual void Sharpen() = 0;
};

// Runs frames until the app quits.
void RunFrames(engine::Runtime& runtime, FrameHost& host);

}  // namespace platform::sdl
