/*
 * Runs tweens on one card by moving the app's time forward, and checks where the card is and which
 * tweens have called back. The callbacks append their names to one string, so it shows their order
 * as well as which of them did not end. A separate test samples the easing curves directly.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"

namespace {

using engine::Ease;
using engine::Object;

class Tweens : public testing::Test {
 protected:
  Object& ShowCard() {
    app.Show([](Object& scene) { scene.AddChild("card"); });
    return app.Get("card");
  }

  // Linear, so that half the time is half the way and the expected places can be worked out by
  // hand.
  engine::Tween Linear(float time, float delay, std::string name) {
    return {.time = time, .delay = delay, .ease = Ease::Linear, .onComplete = [this, name] {
              completed += name;
            }};
  }

  // Must be declared before the card, whose initializer shows the scene through it.
  driver::SoleDriver app;
  Object& card = ShowCard();
  std::string completed;
};

TEST_F(Tweens, OneOfTheSameKindTakesOverWhenItsDelayEnds) {
  MoveTo(card, {10, 0}, Linear(2, 0, "first "));
  ScaleTo(card, {3, 3}, Linear(2, 0, "scale "));
  // Takes over after 1 s, when the first has brought x to 5. From (5, 0) it needs 2 s to reach (5,
  // 8), so y is 4 at the second check. The first tween is dropped without its callback, while the
  // scale, being of another kind, runs to its end.
  MoveTo(card, {5, 8}, Linear(2, 1, "second "));
  app.RunFor(2);
  EXPECT_NEAR(card.position.x, 5, 0.1);
  EXPECT_NEAR(card.position.y, 4, 0.1);
  app.RunFor(1);
  EXPECT_EQ(card.position, (engine::Vec3{5, 8}));
  EXPECT_EQ(completed, "scale second ");
}

TEST_F(Tweens, RunOnHiddenObjectsAndEndWithTheirObject) {
  card.SetActive(false);
  card.rotation = 350;
  RotateTo(card, 10, Linear(1, 0, "turned "));
  MoveTo(card, {1, 1}, Linear(1, 1, "moved "));
  app.RunFor(0.5);
  // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0 and not 180.
  EXPECT_NEAR(card.rotation, 0, 0.01);
  app.RunFor(1);
  // The move began after 1 s and is halfway; it ends with the card and does not call back.
  card.Destroy();
  app.RunFor(1);
  EXPECT_EQ(completed, "turned ");
}

TEST_F(Tweens, ACallbackMayStopTweensStartOthersAndDestroyTheObject) {
  const auto startAnother = [&] {
    // Called from inside a tween's own callback, it also ends the turn that is under way, so
    // "stopped" is not noted.
    StopTweens(card);
    MoveTo(card, {}, {.time = 0, .onComplete = [&] { card.Destroy(); }});
  };
  ScaleTo(card, {2, 2}, {.onComplete = startAnother});
  RotateTo(card, 90, Linear(1, 0, "stopped"));
  app.RunFor(2);
  EXPECT_FALSE(app.IsShown("card"));
  EXPECT_EQ(completed, "");
}

TEST(Eases, AreContinuousAndMatchKnownValues) {
  for (int code = 0; code <= static_cast<int>(Ease::Punch); ++code) {
    for (float time = 0; time < 1; time += 0.0005f) {
      const auto ease = static_cast<Ease>(code);
      // Neighbouring samples must lie close together, which catches a jump where the pieces of a
      // curve meet.
      ASSERT_NEAR(Evaluate(ease, time), Evaluate(ease, time + 0.0005f), 0.04) << code;
    }
  }
  // The codes are written as numbers, so a change in the order of the curves fails here. A quarter
  // tells more than a half, where curves symmetric about the middle all give 0.5.
  const std::pair<int, float> atOneQuarter[] = {
      {0, 0.0625f},  {4, 0.5781f}, {8, 0.03125f}, {13, 0.3827f}, {16, 0.8232f},
      {18, 0.0318f}, {21, 0.25f},  {24, 0.4727f}, {27, 0.8174f}, {30, 0.9116f}};
  for (const auto& [code, value] : atOneQuarter) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(code), 0.25f), value, 1e-3) << code;
  }
}

}  // namespace
