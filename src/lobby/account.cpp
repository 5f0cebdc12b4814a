#include "lobby/account.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "services/resource_controller.h"
#include "util/save_and_load.h"

namespace lobby {
namespace {

using auth::AuthClient;
using engine::Runtime;

constexpr double kCacheSeconds = 10 * 60;
constexpr double kMillisecondsPerSecond = 1000;

std::string FileOf(const BoardKey& board) {
  return board.name + (board.region == LeaderboardRegionScope::GLOBAL ? "GLOBAL" : "LOCAL");
}

void DeleteCache(const BoardKey& board) {
  try {
    util::Environment::Current().dataFolder().Remove(FileOf(board));
  } catch (const util::DataError& error) {
    util::LogError("Could not delete a cached leaderboard: {}", error.what());
  }
}

}  // namespace

bool IsSignedIn() { return AuthClient::Instance().IsAuthenticated(); }

bool IsSignedInWith(AuthClient::Method method) {
  return IsSignedIn() && AuthClient::Instance().AuthMethod() == method;
}

bool IsFacebookLinked() {
  return IsSignedInWith(AuthClient::Method::Facebook) && Runtime::Current().facebook().IsLoggedIn();
}

void AdoptProfile(const auth::AuthResult& result) {
  PlayerProfile& profile = PlayerProfile::Instance();
  profile.SetUserId(result.userId);
  profile.SetDisplayName(result.displayName);
  profile.SetDisplayImage(result.displayImage);
  profile.SetCountryIso(result.countryISO);
  profile.SetHandPlayedCount(result.handPlayed);
  profile.SetHandWonCount(result.handWon);
  profile.SetCurrentChips(result.chips);
  profile.SetHighestChips(result.highestChips, /*overrideData=*/true);
}

void ForgetAccount() {
  AuthClient::Instance().Logout();
  PlayerProfile::Instance().Clear();
  if (auto* resources = Runtime::Current().Find<ResourceController>()) {
    resources->ForgetUserFacebookProfileImage();
  }
  ClearCachedLeaderboards();
}

void ReportAdChips(util::LogLevel failureLevel) {
  const std::int64_t bonus = GameConfig::Instance().LatestServerConfig().rewardVideoAdBonus;
  // The callback holds the claim, so an error or a lost connection releases it.
  const auto claim = OfflineDataController::Instance().Claim({.chips = bonus, .adViewCount = 1});
  if (*claim == PendingValues{}) return;

  requests::UpdateUserChipsDataRequest request;
  request.sender = PlayerProfile::Instance().UserId();
  request.pendingChips = claim->chips;
  request.pendingAdViewCount = claim->adViewCount;
  requests::SendRequest(
      request, [claim](const auto&) { OfflineDataController::Instance().Settle(*claim); },
      [failureLevel](const requests::ResponseError& error) {
        util::Log::Current().Write(failureLevel, error.ToString());
      });
}

std::string RankLine(int rank) {
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  const int lastDigit = rank % 10;
  const bool isTeen = rank % 100 / 10 == 1;
  const bool isSpecial = lastDigit >= 1 && lastDigit <= 3 && !isTeen;
  return fmt::format("You are {}{}", rank, kSuffixes[isSpecial ? lastDigit : 0]);
}

std::optional<GetLeaderboardResult> LoadCachedLeaderboard(const BoardKey& board) {
  try {
    const auto cached = util::SaveAndLoad::Load<GetLeaderboardResult>(FileOf(board));
    if (!cached) return std::nullopt;
    const double age = Runtime::Current().device().UnixTime() - cached->fetchTime;
    if (age < 0 || age >= kCacheSeconds) return std::nullopt;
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
