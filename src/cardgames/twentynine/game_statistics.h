// Counters of games played, won and lost, each kept in the preferences under its own name.
#pragma once

#include <string_view>

#include "util/preferences.h"

namespace com::quarnel::cardgames::twentynine {

// Each counter is only a key. Nothing is cached, so every read and write goes to the current
// preferences.
struct GameStatistics {
  struct Counter {
    std::string_view key;

    int Get() const { return util::Preferences::Current().GetInt(key); }
    // Replaces the stored count. To add a game, read first: a `Get` of 4 is followed by `Set(5)`.
    void Set(int count) const { util::Preferences::Current().SetInt(key, count); }
  };

  // These strings are the storage keys, so changing one leaves the saved count behind under the
  // old name.
  static constexpr Counter noOfGamePlayed{"noOfGamePlayed"};
  static constexpr Counter noOfWin{"noOfWin"};
  static constexpr Counter noOfLose{"noOfLose"};
  // Nothing here ties these to `noOfWin`; a caller that wants both raised must set both.
  static constexpr Counter noOfEasyWin{"noOfEasyWin"};
  static constexpr Counter noOfMediumWin{"noOfMediumWin"};
  static constexpr Counter noOfHardWin{"noOfHardWin"};
  static constexpr Counter noOfAdvancedWin{"noOfAdvancedWin"};
  static constexpr Counter noOfEasyLose{"noOfEasyLose"};
  static constexpr Counter noOfMediumLose{"noOfMediumLose"};
  static constexpr Counter noOfHardLose{"noOfHardLose"};
  static constexpr Counter noOfAdvancedLose{"noOfAdvancedLose"};
};

}  // namespace com::quarnel::cardgames::twentynine
