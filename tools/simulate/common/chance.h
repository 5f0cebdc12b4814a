// The draws of the simulated users and the fuzzer.
#pragma once

#include <iterator>

#include "util/random.h"

namespace simulate {

inline bool Chance(int percent, util::Random& random) { return random.Range(0, 100) < percent; }

// The list must not be empty.
template <class List>
auto& AnyOf(List& list, util::Random& random) {
  return *std::next(std::begin(list), random.Range(0, static_cast<int>(std::size(list))));
}

}  // namespace simulate
