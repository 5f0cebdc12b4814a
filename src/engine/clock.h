#pragma once

#include <cstdint>

namespace engine {

// The time of the current frame, in seconds since the app started.
struct Clock {
  // A longer frame slows the game down instead of making it jump.
  static constexpr double kLongestStep = 1.0 / 3;

  // Whether a `time` that was computed ahead has come by `now`, rounding errors allowed for.
  static bool IsDue(double time, double now) { return now >= time - 1e-5; }

  double gameTime = 0;  // Stands still while the app is paused.
  double realTime = 0;
  float deltaTime = 0;  // This frame's step of game time.
  float smoothDeltaTime = 0;
  std::int64_t frame = 0;
};

}  // namespace engine
