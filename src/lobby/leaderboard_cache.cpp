/*
 * Keeps each pairing of board and region in its own file, stamped with the device's time at
 * saving. Loading compares that stamp with the present time and gives nothing for a stale or
 * unreadable file. Data errors end here, so callers simply find no cached board.
 */
#include "lobby/leaderboard_cache.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "util/log.h"
#include "util/save_and_load.h"

namespace lobby {
namespace {

using engine::Runtime;

constexpr double kCacheSeconds = 10 * 60;
constexpr double kMillisecondsPerSecond = 1000;

std::string FileOf(const BoardKey& board) {
  return board.name + (board.region == LeaderboardRegionScope::GLOBAL ? "GLOBAL" : "LOCAL");
}

// Catches its own error, so one file that cannot be removed does not keep the others from being
// deleted.
void DeleteCache(const BoardKey& board) {
  try {
    util::Environment::Current().dataFolder().Remove(FileOf(board));
  } catch (const util::DataError& error) {
    util::LogError("Could not delete a cached leaderboard: {}", error.what());
  }
}

}  // namespace

std::optional<GetLeaderboardResult> LoadCachedLeaderboard(const BoardKey& board) {
  try {
    const auto cached = util::SaveAndLoad::Load<GetLeaderboardResult>(FileOf(board));
    if (!cached) return std::nullopt;
    const double age = Runtime::Current().device().UnixTime() - cached->fetchTime;
    // A negative age means the device's clock was set back after the save.
    if (age < 0 || age >= kCacheSeconds) return std::nullopt;
    // Age is in seconds, this clock in milliseconds: a copy 90 seconds old gets 90000 added.
    cached->currentTime += age * kMillisecondsPerSecond;
    return std::move(*cached);
  } catch (const util::DataError&) {
    return std::nullopt;
  }
}

void CacheLeaderboard(const BoardKey& board, GetLeaderboardResult result) {
  result.fetchTime = Runtime::Current().device().UnixTime();
  try {
    util::SaveAndLoad::Save(FileOf(board), result);
  } catch (const util::DataError& error) {
    util::LogError("Could not cache a leaderboard: {}", error.what());
  }
}

void ClearCachedLeaderboards() {
  for (const char* name : {kWeeklyEarnBoard, kHighestChipsBoard}) {
    DeleteCache({name, LeaderboardRegionScope::GLOBAL});
    DeleteCache({name, LeaderboardRegionScope::LOCAL});
  }
}

}  // namespace lobby
