#include "lobby/account.h"

#include "engine/runtime.h"
#include "lobby/leaderboard_cache.h"
#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "services/resource_controller.h"

namespace lobby {
namespace {

using auth::AuthClient;
using engine::Runtime;

struct SignInPlace {
  std::string address;
  AuthClient::Method method = AuthClient::Method::None;
};

// Of the whole run, as the sign-in outlives the lobby's visits.
struct SignInPlaces {
  SignInPlace sent;  // The last sign-in that went out, unless it failed.
  SignInPlace held;  // The last one that the server accepted, which a failure after it leaves.
};

const std::string& ActiveAddress() { return GameConfig::Instance().ActiveServerURL(); }

}  // namespace

bool IsSignedIn() { return AuthClient::Instance().IsAuthenticated(); }

bool IsSignedInWith(AuthClient::Method method) {
  return IsSignedIn() && AuthClient::Instance().AuthMethod() == method;
}

bool IsFacebookLinked() {
  return IsSignedInWith(AuthClient::Method::Facebook) && Runtime::Current().facebook().IsLoggedIn();
}

void NoteSignInSent(AuthClient::Method method) {
  util::Single<SignInPlaces>().sent = {ActiveAddress(), method};
}

void NoteSignInSucceeded(const std::string& address) {
  util::Single<SignInPlaces>().held = {address, AuthClient::Instance().AuthMethod()};
}

// A cancelled or refused login leaves the user signed in where the last accepted one went.
void NoteSignInFailed(const std::string& address) {
  SignInPlaces& places = util::Single<SignInPlaces>();
  if (places.sent.address == address) places.sent = places.held;
}

AuthClient::Method SignInToRepeatHere() {
  const SignInPlace& place = util::Single<SignInPlaces>().sent;
  return place.address == ActiveAddress() ? AuthClient::Method::None : place.method;
}

// Only what the server sent and could be read replaces what the profile holds.
void AdoptProfile(const auth::AuthResult& result) {
  PlayerProfile& profile = PlayerProfile::Instance();
  profile.SetUserId(result.userId);
  if (result.displayName) profile.SetDisplayName(*result.displayName);
  if (result.displayImage) profile.SetDisplayImage(*result.displayImage);
  if (result.countryISO) profile.SetCountryIso(*result.countryISO);
  if (result.handPlayed) profile.SetHandPlayedCount(*result.handPlayed);
  if (result.handWon) profile.SetHandWonCount(*result.handWon);
  if (result.chips) profile.SetCurrentChips(*result.chips);
  if (result.highestChips) profile.SetHighestChips(*result.highestChips, /*overrideData=*/true);
}

void ForgetAccount() {
  util::Single<SignInPlaces>() = {};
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
        util::Log::Current().Write(failureLevel, util::FromOutside(error.ToString()).Shown());
      });
}

std::string RankLine(int rank) {
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  const int lastDigit = rank % 10;
  const bool isTeen = rank % 100 / 10 == 1;
  const bool isSpecial = lastDigit >= 1 && lastDigit <= 3 && !isTeen;
  return fmt::format("You are {}{}", rank, kSuffixes[isSpecial ? lastDigit : 0]);
}

}  // namespace lobby
