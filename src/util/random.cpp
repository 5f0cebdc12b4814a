#include "util/random.h"

#include <random>

#include "util/environment.h"

namespace com::quarnel::util {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  const std::uint64_t high = device();
  return high << 32 | device();
}

// The SplitMix64 algorithm.
std::uint64_t Random::NextBits() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // With 64 bits against a span of at most 32, the remainder's bias is below one in four billion.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Between(float min, float max) {
  constexpr int kMantissaBits = 24;
  const float share = static_cast<float>(NextBits() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return min + (max - min) * share;
}

int RandomRange(int min, int max) { return Environment::Current().random().Range(min, max); }

}  // namespace com::quarnel::util
