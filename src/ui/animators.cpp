/*
 * Plays animations forwards and backwards, through engine tweens or, for the fade, by stepping an
 * alpha in Update. UIAnimator brings its scales and slides down to one Play, which stores the
 * completion by kind and looks it up when the tween ends. FadeInOut is a state machine: a command
 * sets the direction, then Update runs off any start delay, steps the fade and, when looping,
 * waits before turning round. SplitAnimator starts two other animators and ties its content and
 * its collapse callback to its own background fill.
 */
#include "ui/animators.h"

#include "engine/runtime.h"

namespace com::quarnel::ui {

using engine::Vec3;
using util::Action;

void UIAnimator::Animate() {
  Stop();
  Play(animType, nullptr);
}

void UIAnimator::AnimateReverse(Action onComplete) {
  Stop();
  // Flips the lowest bit, which pairs the kinds: MoveUp is 2 and gives 3, MoveDown, and 3 gives 2
  // again. The way back uses the opposite's own settings, not these swapped.
  const auto opposite = static_cast<AnimationType>(static_cast<int>(animType) ^ 1);
  Play(opposite, std::move(onComplete));
}

void UIAnimator::ScaleUp(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::ScaleUp, from, to, time, std::move(onComplete));
}

void UIAnimator::ScaleDown(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::ScaleDown, from, to, time, std::move(onComplete));
}

void UIAnimator::MoveUp(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::MoveUp, from, to, time, std::move(onComplete));
}

void UIAnimator::MoveDown(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::MoveDown, from, to, time, std::move(onComplete));
}

void UIAnimator::MoveLeft(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::MoveLeft, from, to, time, std::move(onComplete));
}

void UIAnimator::MoveRight(Vec3 from, Vec3 to, float time, Action onComplete) {
  Play(AnimationType::MoveRight, from, to, time, std::move(onComplete));
}

const TransitionData& UIAnimator::DataOf(AnimationType type) const {
  // Must keep the order of AnimationType, whose value is the index.
  const TransitionData* const byKind[kKindCount] = {&scaleUpData,  &scaleDownData, &moveUpData,
                                                    &moveDownData, &moveLeftData,  &moveRightData};
  return *byKind[static_cast<int>(type)];
}

void UIAnimator::Play(AnimationType type, Action onComplete) {
  const TransitionData& data = DataOf(type);
  Play(type, data.from, data.to, data.time, std::move(onComplete));
}

void UIAnimator::Play(AnimationType type, Vec3 from, Vec3 to, float time, Action onComplete) {
  // Read only when a tween ends, so starting the same kind again replaces the callback of one
  // still running.
  completions_[static_cast<int>(type)] = std::move(onComplete);
  const engine::Tween tween{.time = time,
                            .ease = DataOf(type).easeType,
                            .name = object().name,
                            .onComplete = [this, type] { Complete(type); }};
  if (type == AnimationType::ScaleUp || type == AnimationType::ScaleDown) {
    object().scale = from.xy();
    engine::ScaleTo(object(), to.xy(), tween);
  } else {
    const auto moveTo = [this](Vec3 point) { object().SetAnchoredPosition(point.xy()); };
    moveTo(from);
    engine::ValueTo(object(), from, to, moveTo, tween);
  }
}

void UIAnimator::Complete(AnimationType type) {
  Action& stored = completions_[static_cast<int>(type)];
  const bool isCalledOnce = type == AnimationType::MoveUp || type == AnimationType::MoveDown;
  // Forgotten before the call, which may store the next one.
  util::Invoke(isCalledOnce ? std::exchange(stored, nullptr) : stored);
}

void FadeInOut::Animate(Action onComplete) {
  // Kept after the call, so a loop runs it again at each later fade-in.
  onCompleteFadeInAction_ = std::move(onComplete);
  FadeIn();
}

void FadeInOut::AnimateReverse(Action onComplete) {
  onCompleteFadeOutAction_ = std::move(onComplete);
  FadeOut();
}

void FadeInOut::Stop() {
  // Begin clears the pause, so Pause has to follow it.
  Begin(Direction::None);
  Pause();
  delayTime_ = timeStartDelay;
}

// Leaves the start delay alone: a fade begun before that has run out still waits for the rest.
void FadeInOut::Begin(Direction direction) {
  currentTime_ = 0;
  direction_ = direction;
  isPaused_ = false;
}

float FadeInOut::GetTime() const { return runtime().clock().deltaTime; }

void FadeInOut::Update() {
  if (isPaused_) return;
  if (delayTime_ > 0) {
    delayTime_ -= GetTime();
  } else if (direction_ == Direction::In) {
    StepFade(timeFadeIn, fadeInFrom, fadeInTo);
  } else if (direction_ == Direction::Out) {
    StepFade(timeFadeOut, fadeOutFrom, fadeOutTo);
  } else if (isLoop) {
    StepWait();
  }
}

void FadeInOut::StepFade(float time, float from, float to) {
  const bool isFadeIn = direction_ == Direction::In;
  const bool isInstant = time <= 0;
  if (!isInstant) {
    currentTime_ += GetTime();
    const float value = engine::Lerp(from, to, engine::Clamp01(currentTime_ / time));
    // With a fade-in from 0 to 1 over 2 seconds, the value after half a second is 0.25, so the
    // fade goes on.
    if (isFadeIn ? value < to : value > to) return SetValueTo(value);
    currentTime_ = 0;
  }
  // An instant fade-in ends the loop: the fader then rests until the next command.
  prevDirection_ = isInstant && isFadeIn ? Direction::None : direction_;
  // Settled before the completion runs, so that a fade started by the completion is not
  // overwritten.
  direction_ = Direction::None;
  SetValueTo(to);
  isFadeIn ? FadeInComplete() : FadeOutComplete();
}

void FadeInOut::StepWait() {
  currentTime_ += GetTime();
  if (currentTime_ < timeWaitTransition) return;
  // Negating turns In, 1, into Out, -1. After an instant fade-in None stays None, and no fade
  // follows.
  direction_ = static_cast<Direction>(-static_cast<int>(prevDirection_));
  prevDirection_ = Direction::None;
  currentTime_ = 0;
}

void SplitAnimator::Animate(Action /*onComplete*/) {
  left->Animate();
  right->Animate();
  Expand();
}

void SplitAnimator::AnimateReverse(Action onComplete) {
  onCompleteCollapseAction_ = std::move(onComplete);
  left->AnimateReverse();
  right->AnimateReverse();
  Collapse();
}

void SplitAnimator::Expand() {
  // Content appears only once the fill has ended, whereas Collapse hides it as the fill starts.
  if (imgBckground) Fill(expandData, "expand", [this] { ShowContent(true); });
}

void SplitAnimator::Collapse() {
  if (!imgBckground) return;
  // The callback waits for this fill alone, not for `left` and `right`.
  Fill(collapseData, "collapse", [this] { util::Invoke(onCompleteCollapseAction_); });
  ShowContent(false);
}

void SplitAnimator::Fill(const TransitionData& data, const char* name, Action onComplete) {
  engine::ValueTo(object(), data.from.x, data.to.x,
                  [this](float fill) { imgBckground->fillAmount = fill; },
                  {.time = data.time,
                   .ease = data.easeType,
                   .name = name,
                   .onComplete = std::move(onComplete)});
}

void SplitAnimator::ShowContent(bool isShown) {
  for (engine::Object* content : toHide) content->SetActive(isShown);
}

}  // namespace com::quarnel::ui
