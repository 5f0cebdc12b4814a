// Uniform random numbers. A seed gives the same sequence with every compiler and standard library,
// which the distributions of <random> do not promise.
#pragma once

#include <cstdint>

#include "util/namespace.h"

namespace com::quarnel::util {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  virtual ~Random() = default;

  // A seed from the operating system.
  static std::uint64_t FreshSeed();

  // An integer in [min, max); `min` when that range is empty. Virtual, so that tests can script it.
  virtual int Range(int min, int max);

  // A number between `min` and `max`.
  float Between(float min, float max);

  std::uint64_t NextBits();

 private:
  std::uint64_t state_;
};

// An integer in [min, max) from the generator of the current environment.
int RandomRange(int min, int max);

}  // namespace com::quarnel::util
