#include "engine/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its ease-in curve; the other two forms are mirror images of it.
using Curve = float (*)(float time);

template <int Exponent>
float Power(float time) {
  return std::pow(time, static_cast<float>(Exponent));
}

float Sine(float time) { return 1 - std::cos(time * kPi / 2); }

float Expo(float time) { return std::exp2(10 * (time - 1)); }

float Circ(float time) { return 1 - std::sqrt(1 - time * time); }

// A dropped ball played backwards: four parabolas, each half as wide as the one before.
float Bounce(float time) {
  constexpr float kWidthOfAll = 2.75f;
  const float elapsed = (1 - time) * kWidthOfAll;
  float peak = 0;
  float halfWidth = 1;
  while (elapsed > peak + halfWidth && peak + halfWidth < kWidthOfAll) {
    peak += halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - (elapsed - peak) * (elapsed - peak);
}

float Back(float time) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return time * time * ((kTenPercentOvershoot + 1) * time - kTenPercentOvershoot);
}

constexpr float kSwingPeriod = 0.3f;

float Elastic(float time) { return Expo(time) * std::cos((1 - time) * 2 * kPi / kSwingPeriod); }

float Punch(float time) { return Expo(1 - time) * std::sin(time * 2 * kPi / kSwingPeriod); }

// Shoots past the end and settles in a few damped swings.
float Spring(float time) { return 1 - Power<3>(1 - time) * std::cos(time * time * 5 * kPi); }

// `position` counts through the families, three forms each: in, out, in-out.
template <std::size_t Size>
float EvaluateFamily(const std::array<Curve, Size>& families, int position, float time) {
  const Curve in = families[position / 3];
  switch (position % 3) {
    case 0:
      return in(time);
    case 1:
      return 1 - in(1 - time);
    default:
      return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

constexpr std::array<Curve, 7> kPlainFamilies{Power<2>, Power<3>, Power<4>, Power<5>,
                                              Sine,     Expo,     Circ};
constexpr std::array<Curve, 3> kSwingingFamilies{Bounce, Back, Elastic};

}  // namespace

float Evaluate(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return ease == Ease::Punch ? 0 : 1;
  if (ease == Ease::Linear) return time;
  if (ease == Ease::Spring) return Spring(time);
  if (ease == Ease::Punch) return Punch(time);

  const int code = static_cast<int>(ease);
  if (ease < Ease::Linear) return EvaluateFamily(kPlainFamilies, code, time);
  return EvaluateFamily(kSwingingFamilies, code - static_cast<int>(Ease::InBounce), time);
}

}  // namespace engine
