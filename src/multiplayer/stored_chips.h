// Chips in the preferences. They are kept as 32-bit floats, so an amount above 16,777,216 comes
// back as the nearest float.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "util/preferences.h"

namespace com::quarnel::multiplayer {

inline void StoreChips(std::string_view key, std::int64_t chips) {
  util::Preferences::Current().SetFloat(key, static_cast<float>(chips));
}

inline std::int64_t StoredChips(std::string_view key) {
  constexpr float kLargest = 0x1p61f;  // Leaves room for sums, whatever the file holds.
  return static_cast<std::int64_t>(
      std::clamp(util::Preferences::Current().GetFloat(key), -kLargest, kLargest));
}

}  // namespace com::quarnel::multiplayer
