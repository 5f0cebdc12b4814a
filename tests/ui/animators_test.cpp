/*
 * Runs the UI animators on one object in a driven app and samples position, alpha or fill after
 * set stretches of app time. The fixture owns the app, the object and a callback that counts
 * completions, so a test can tell a finished animation from an interrupted one.
 */
#include "ui/animators.h"

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace {

using namespace com::quarnel::ui;
using engine::Vec2;

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    app.Show([this](engine::Object& scene) { object = &scene.AddChild("object"); });
  }

  FadeInOut& AddFader() {
    group = &object->Add<engine::CanvasGroup>();
    auto& fader = object->Add<FadeInOut>();
    app.Step();
    fader.SetValueTo(0);
    return fader;
  }

  driver::SoleDriver app;
  engine::Object* object = nullptr;
  engine::CanvasGroup* group = nullptr;
  int completions = 0;
  const util::Action count = [this] { ++completions; };
};

TEST_F(AnimatorTest, TheReverseIsTheOppositeKindWithItsOwnSettings) {
  auto& animator = object->Add<UIAnimator>();
  animator.SetAnimation(UIAnimator::AnimationType::MoveRight);
  animator.moveRightData = {1, {0, 0}, {100, 0}, engine::Ease::Linear};
  animator.moveLeftData = {2, {80, 5}, {-20, 5}, engine::Ease::Linear};

  animator.MoveRight(count);
  app.RunFor(0.5);
  // Halfway through a linear second from 0 to 100; the tolerance allows for whole frames.
  EXPECT_NEAR(object->position.x, 50, 2);
  animator.AnimateReverse(count);
  // The reverse jumps to the start of moveLeftData instead of going on from x = 50, and then takes
  // that data's 2 s.
  EXPECT_EQ(object->AnchoredPosition(), (Vec2{80, 5}));
  app.RunFor(2.1);
  EXPECT_EQ(object->AnchoredPosition(), (Vec2{-20, 5}));
  // The interrupted move to the right does not report.
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorTest, TheFaderBlinksAfterItsStartDelayWhichAStopRearms) {
  FadeInOut& fader = AddFader();
  fader.Animate(count);
  double now = 0;
  // The samples fit a 3 s delay, fades of 1 s and rests of 2 s: halfway up at 3.5, still full at
  // 5.9, halfway down at 6.5.
  const std::pair<double, float> alphaAt[] = {{2.9, 0},    {3.5, 0.5f}, {5.9, 1},
                                              {6.5, 0.5f}, {8.9, 0},    {9.6, 0.5f}};
  for (const auto& [time, alpha] : alphaAt) {
    // RunFor takes a duration, so the previous sample's time is subtracted: 2.9 s first, then 0.6
    // s.
    app.RunFor(time - std::exchange(now, time));
    EXPECT_NEAR(group->alpha, alpha, 0.1) << time;
  }
  EXPECT_EQ(completions, 1);

  const float stopped = group->alpha;
  fader.Stop();
  fader.FadeOut();
  app.RunFor(2.9);
  // The fade out waits for the start delay again, so after 2.9 s the alpha has not moved.
  EXPECT_EQ(group->alpha, stopped);
}

TEST_F(AnimatorTest, AnInstantFadeInEndsTheLoopButAnInstantFadeOutDoesNot) {
  FadeInOut& fader = AddFader();
  fader.timeFadeIn = fader.timeFadeOut = 0;
  fader.FadeOut();
  ASSERT_TRUE(app.RunUntil([&] { return group->alpha == 1; }, 6));
  // RunUntil gives false when its time runs out, here after 10 s without a change. The instant
  // fade out before it did go on to a fade in, or alpha would not have reached 1.
  EXPECT_FALSE(app.RunUntil([&] { return group->alpha != 1; }, 10));
}

TEST_F(AnimatorTest, ASplitShowsItsContentOnlyWhileExpanded) {
  auto& split = object->Add<SplitAnimator>();
  split.left = split.right = &object->Add<BaseAnimator>();
  engine::Object& content = object->AddChild("content");
  split.toHide = {&content};
  split.expandData = {1, {0}, {1}};
  split.collapseData = {1, {1}, {0}};
  split.imgBckground = &object->Add<engine::Image>();

  // Collapsing hides the content at once, while expanding shows it only when its 1 s is over:
  // still hidden after 0.9 s, shown after 1.1 s.
  split.AnimateReverse(count);
  EXPECT_FALSE(content.IsActive());
  app.RunFor(1.1);
  EXPECT_EQ(split.imgBckground->fillAmount, 0);
  split.Animate(count);
  app.RunFor(0.9);
  EXPECT_FALSE(content.IsActive());
  app.RunFor(0.2);
  EXPECT_TRUE(content.IsActive());
  // Both calls were given the callback, yet one completion is expected in all.
  EXPECT_EQ(completions, 1);
}

}  // namespace
