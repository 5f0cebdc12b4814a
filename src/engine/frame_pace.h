// When the next frame is due. A loop runs frames at the display's rate while anything happens, and
// once the app has been still for a moment it idles: it waits for input, waking only often enough
// for timers and the network, and after a while still less often. The rule reads no clock and
// knows no window, so the desktop's loop and a loop in virtual time keep the same pace.
#pragma once

#include <chrono>
#include <optional>

namespace engine {

// What a frame did, as far as the pace goes.
struct FrameActivity {
  bool hasChanged = false;  // It read input or made a new picture.
  // Messages from the server wait for later frames, one a frame, which had best come at once.
  bool hasWaitingMessages = false;
};

class FramePace {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;

  // After this long with no input, no change and no message waiting, the loop idles.
  static constexpr Duration kTimeToIdle = std::chrono::milliseconds(150);
  // The longest that a timer or a message from the server waits while the loop idles.
  static constexpr std::chrono::milliseconds kIdleWait{40};
  // After this long the app is most likely waiting for a person, and wakes still less often.
  static constexpr Duration kTimeToDoze = std::chrono::seconds(2);
  static constexpr std::chrono::milliseconds kDozingWait{200};

  // The first frame is due at `start`.
  explicit FramePace(Time start) : lastActivity_(start), due_(start) {}

  // After the frame that began at `began`. `frameTime` is one frame at the display's rate.
  void Ran(Time began, FrameActivity activity, Duration frameTime);

  // The next frame comes no sooner than this.
  Time due() const { return due_; }
  // Once the loop idles, it waits for input this long at most before the next frame; nothing while
  // it keeps the display's rate.
  std::optional<std::chrono::milliseconds> InputWait() const;
  bool IsIdle() const { return InputWait().has_value(); }

 private:
  Time lastActivity_;
  Time due_;
  Duration stillFor_{};
};

}  // namespace engine
