#pragma once

namespace engine {

// The curves of animations. The numbers, 0 to 32, are fixed.
enum class Ease {
  // clang-format off
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  Linear,
  Spring,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  Punch,
  // clang-format on
};

// The share of the way covered after the share `time` of the duration. Every curve starts at 0 and
// ends at 1, except `Punch`, which swings out and comes back to 0.
float Evaluate(Ease ease, float time);

}  // namespace engine
