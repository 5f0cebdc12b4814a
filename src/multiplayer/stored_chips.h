// Chips in the preferences. They are kept as 32-bit floats, so an amount above 16,777,216 comes
// back as the nearest float. Amounts and counts from a file or a server are bounded far beyond any
// real one, so that adding a pot or another hand cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "util/preferences.h"

namespace com::quarnel::multiplayer {

inline constexpr std::int64_t kMostChips = std::int64_t{1} << 60;

constexpr std::int64_t BoundedChips(std::int64_t chips) {
  return std::clamp(chips, -kMostChips, kMostChips);
}

constexpr int BoundedCount(int count) {
  constexpr int kLargest = 1'000'000'000;
  return std::clamp(count, -kLargest, kLargest);
}

inline void StoreChips(std::string_view key, std::int64_t chips) {
  util::Preferences::Current().SetFloat(key, static_cast<float>(chips));
}

inline std::int64_t StoredChips(std::string_view key) {
  constexpr float kLargest = kMostChips;
  return static_cast<std::int64_t>(
      std::clamp(util::Preferences::Current().GetFloat(key), -kLargest, kLargest));
}

}  // namespace com::quarnel::multiplayer
