#pragma once

#include <vector>

#include "util/environment.h"

// Takes the place of the current environment's generator: it gives the listed numbers, then the
// lowest of each range, and notes every range that is asked for.
class ScriptedRandom final : public util::Random {
 public:
  static const ScriptedRandom& Install(std::vector<int> numbers = {}) {
    auto random = std::make_unique<ScriptedRandom>(std::move(numbers));
    const ScriptedRandom& installed = *random;
    util::Environment::Current().SetRandom(std::move(random));
    return installed;
  }

  explicit ScriptedRandom(std::vector<int> numbers) : Random(0), numbers_(std::move(numbers)) {}

  int Range(int min, int max) override {
    const std::size_t turn = bounds.size();
    bounds.push_back(max);
    return turn < numbers_.size() ? numbers_[turn] : min;
  }

  std::vector<int> bounds;  // The exclusive maximum of each draw so far.

 private:
  std::vector<int> numbers_;
};
