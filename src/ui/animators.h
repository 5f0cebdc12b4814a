// Show animations that play forwards and backwards: a scale or slide, a fade, and a split.
#pragma once

#include <vector>

#include "engine/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace com::quarnel::ui {

class IAnimator {
 public:
  virtual ~IAnimator() = default;
};

// What an animator does not override does nothing, and never calls its completion.
class BaseAnimator : public engine::Component, public IAnimator {
 public:
  virtual void Animate(util::Action /*onComplete*/) {}
  virtual void Animate() { Animate(nullptr); }
  virtual void AnimateReverse(util::Action /*onComplete*/) {}
  virtual void AnimateReverse() { AnimateReverse(nullptr); }
  // Halts where it is, without the completion.
  virtual void Stop() {}
};

struct TransitionData {
  float time = 0;  // Seconds.
  engine::Vec3 from;
  engine::Vec3 to;
  engine::Ease easeType = engine::Ease::InQuad;  // An ease left unset is the first of the list.
};

// Scales or slides its own object. It has no `Animate` with a completion.
class UIAnimator : public BaseAnimator {
 public:
  // Each even kind and the next are one another's opposites.
  enum class AnimationType { ScaleUp, ScaleDown, MoveUp, MoveDown, MoveLeft, MoveRight };

  using BaseAnimator::Animate;
  using BaseAnimator::AnimateReverse;
  void Animate() override;
  void AnimateReverse(util::Action onComplete) override;
  void Stop() override { engine::StopTweens(object()); }
  void SetAnimation(AnimationType type) { animType = type; }

  // As the kind's own settings say.
  void ScaleUp(util::Action onComplete) { Play(AnimationType::ScaleUp, onComplete); }
  void ScaleDown(util::Action onComplete) { Play(AnimationType::ScaleDown, onComplete); }
  void MoveUp(util::Action onComplete) { Play(AnimationType::MoveUp, onComplete); }
  void MoveDown(util::Action onComplete) { Play(AnimationType::MoveDown, onComplete); }
  void MoveLeft(util::Action onComplete) { Play(AnimationType::MoveLeft, onComplete); }
  void MoveRight(util::Action onComplete) { Play(AnimationType::MoveRight, onComplete); }

  // Only the ease comes from the kind's settings.
  void ScaleUp(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);
  void ScaleDown(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);
  void MoveUp(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);
  void MoveDown(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);
  void MoveLeft(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);
  void MoveRight(engine::Vec3 from, engine::Vec3 to, float time, util::Action onComplete);

  TransitionData scaleUpData;
  TransitionData scaleDownData;
  TransitionData moveUpData;
  TransitionData moveDownData;
  TransitionData moveLeftData;
  TransitionData moveRightData;
  AnimationType animType = AnimationType::MoveUp;

 private:
  static constexpr int kKindCount = 6;

  const TransitionData& DataOf(AnimationType type) const;
  void Play(AnimationType type, util::Action onComplete);
  void Play(AnimationType type, engine::Vec3 from, engine::Vec3 to, float time,
            util::Action onComplete);
  void Complete(AnimationType type);

  util::Action completions_[kKindCount];  // Of the animation of each kind that started last.
};

// Fades the canvas group of its own object. Looping, it goes: start delay, fade in, wait, fade out,
// wait, fade in, and so on.
class FadeInOut : public BaseAnimator {
 public:
  using BaseAnimator::Animate;
  using BaseAnimator::AnimateReverse;
  void Animate(util::Action onComplete) override;
  void AnimateReverse(util::Action onComplete) override;
  // Pauses, and makes the next fade wait for the start delay again.
  void Stop() override;

  void FadeIn() { Begin(Direction::In); }
  void FadeOut() { Begin(Direction::Out); }
  void Pause() { isPaused_ = true; }
  void SetValueTo(float value) { object().Get<engine::CanvasGroup>().alpha = value; }

  // Seconds. A fade of 0 or less is instant.
  float timeFadeIn = 1;
  float timeFadeOut = 1;
  float timeWaitTransition = 2;
  float timeStartDelay = 3;

  float fadeInTo = 1;
  float fadeOutTo = 0;
  float fadeInFrom = 0;
  float fadeOutFrom = 1;
  bool isLoop = true;

 protected:
  void Start() override { delayTime_ = timeStartDelay; }
  void Update() override;

  void FadeInComplete() { util::Invoke(onCompleteFadeInAction_); }
  void FadeOutComplete() { util::Invoke(onCompleteFadeOutAction_); }
  float GetTime() const;

 private:
  enum class Direction { Out = -1, None = 0, In = 1 };

  void Begin(Direction direction);
  void StepFade(float time, float from, float to);
  void StepWait();

  float currentTime_ = 0;  // Spent in the present fade or wait.
  float delayTime_ = 0;    // Still to run.
  Direction direction_ = Direction::None;
  Direction prevDirection_ = Direction::None;
  bool isPaused_ = true;
  util::Action onCompleteFadeInAction_;
  util::Action onCompleteFadeOutAction_;
};

// Plays two animators together while it fills or empties a background.
class SplitAnimator : public BaseAnimator {
 public:
  using BaseAnimator::Animate;
  using BaseAnimator::AnimateReverse;
  // The completion is not used.
  void Animate(util::Action onComplete) override;
  void AnimateReverse(util::Action onComplete) override;
  // `left` and `right` go on.
  void Stop() override { engine::StopTweens(object()); }

  // Without a background neither does anything.
  void Expand();
  void Collapse();

  // Only the x of `from` and `to` counts: it is the background's fill amount.
  TransitionData collapseData;
  TransitionData expandData;
  BaseAnimator* left = nullptr;
  BaseAnimator* right = nullptr;
  engine::Image* imgBckground = nullptr;
  std::vector<engine::Object*> toHide;  // Shown only while expanded.

 private:
  void Fill(const TransitionData& data, const char* name, util::Action onComplete);
  void ShowContent(bool isShown);

  util::Action onCompleteCollapseAction_;
};

}  // namespace com::quarnel::ui
