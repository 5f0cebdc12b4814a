#include "engine/frame_pace.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Duration = FramePace::Duration;

constexpr Duration kFrame = Duration(1s) / 60;

// A loop in virtual time, where a frame takes no time and no input comes: the wait after each
// frame, by when the frame began.
std::map<Duration, Duration> Waits(const std::function<FrameActivity(Duration)>& activityAt,
                                   Duration length) {
  const FramePace::Time start(1h);
  FramePace pace(start);
  std::map<Duration, Duration> waits;
  for (auto now = start; now - start < length;) {
    pace.Ran(now, activityAt(now - start), kFrame);
    auto next = pace.due();
    if (const auto wait = pace.InputWait()) next = std::max(next, now + *wait);
    waits[now - start] = next - now;
    now = next;
  }
  return waits;
}

// The wait after the first frame at `time` or later.
Duration WaitAfter(const std::map<Duration, Duration>& waits, Duration time) {
  return waits.lower_bound(time)->second;
}

struct Case {
  const char* name;
  std::function<FrameActivity(Duration)> activityAt;
  Duration time;
  Duration wait;
};

TEST(FramePace, KeepsTheDisplaysRateWhileAnythingHappensAndIdlesWhenStill) {
  const auto firstFrameOnly = [](Duration time) { return FrameActivity{.hasChanged = time == 0s}; };
  const auto changesForFiveSeconds = [](Duration time) {
    return FrameActivity{.hasChanged = time < 5s};
  };
  const auto messagesWaitForFiveSeconds = [](Duration time) {
    return FrameActivity{.hasWaitingMessages = time < 5s};
  };
  const Case cases[] = {
      {"still, at first", firstFrameOnly, 100ms, kFrame},
      {"still, idling", firstFrameOnly, 1s, 40ms},
      {"still, dozing", firstFrameOnly, 3s, 200ms},
      {"changing", changesForFiveSeconds, 3s, kFrame},
      {"changing, just after", changesForFiveSeconds, 5100ms, kFrame},
      {"changing, idling after", changesForFiveSeconds, 6s, 40ms},
      {"changing, dozing after", changesForFiveSeconds, 8s, 200ms},
      {"messages waiting", messagesWaitForFiveSeconds, 3s, kFrame},
      {"messages waiting, idling after", messagesWaitForFiveSeconds, 6s, 40ms},
      {"messages waiting, dozing after", messagesWaitForFiveSeconds, 8s, 200ms},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(WaitAfter(Waits(test.activityAt, 10s), test.time), test.wait) << test.name;
  }
}

// A frame that wakes late does not put the next one off; one that wakes very late starts anew.
TEST(FramePace, CountsFromWhenTheFrameWasDue) {
  const FramePace::Time start(1h);
  FramePace pace(start);
  pace.Ran(start, {.hasChanged = true}, kFrame);
  pace.Ran(start + kFrame * 3 / 2, {.hasChanged = true}, kFrame);
  EXPECT_EQ(pace.due(), start + kFrame * 2);
  pace.Ran(start + kFrame * 10, {.hasChanged = true}, kFrame);
  EXPECT_EQ(pace.due(), start + kFrame * 10);
  EXPECT_FALSE(pace.IsIdle());
}

}  // namespace
}  // namespace engine
