// The leaderboards last fetched, each in a file of the data folder.
#pragma once

#include <optional>
#include <string>

#include "multiplayer/requests/lobby_requests.h"

namespace lobby {

using GetLeaderboardResult =
    com::quarnel::multiplayer::requests::GetLeaderboardRequest::GetLeaderboardResult;

// One of the four leaderboards.
struct BoardKey {
  std::string name;
  LeaderboardRegionScope region = LeaderboardRegionScope::GLOBAL;

  bool operator==(const BoardKey&) const = default;
};

inline constexpr char kWeeklyEarnBoard[] = "WeeklyEarn";
inline constexpr char kHighestChipsBoard[] = "HighestChips";

// None unless a readable one is less than ten minutes old. Its clock is moved on by its age.
std::optional<GetLeaderboardResult> LoadCachedLeaderboard(const BoardKey& board);
void CacheLeaderboard(const BoardKey& board, GetLeaderboardResult result);
void ClearCachedLeaderboards();

}  // namespace lobby
