#include "lobby/account.h"

#include <map>
#include <set>
#include <vector>

#include "engine/runtime.h"
#include "lobby/leaderboard_cache.h"
#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "services/resource_controller.h"

namespace lobby {
namespace {

using auth::AuthClient;
using engine::Runtime;
using Method = AuthClient::Method;

struct Waiter {
  AuthClient::Success onSuccess;
  AuthClient::Failure onFailure;
};

// Of the whole run, as the sign-in outlives the lobby's visits.
struct SignInRecord {
  Method method = Method::None;  // The account's.
  std::string userId;            // Empty before any accepted sign-in.
  std::set<std::string> acceptedAt;
  // Over which address the account's own sign-in has gone on the present connection, answered or
  // not: a connection signs it in once. A connect event clears its address.
  std::set<std::string> sentOn;
  // The account's own sign-ins on their way, by the address they went to, each with whoever else
  // waits for its answer. A route or a fail-over may leave one unanswered on the address left while
  // the next goes out on the new one, and each answer is only its own address's.
  std::map<std::string, std::vector<Waiter>> onItsWay;
  SignIn asked = SignIn::None;  // Waits for the connection and the settings.
  util::Lifetime::Token lobby;
  util::Action signInHereLater;
};

SignInRecord& Record() { return util::Single<SignInRecord>(); }
const std::string& ActiveAddress() { return GameConfig::Instance().ActiveServerURL(); }

Method MethodOf(SignIn way) {
  switch (way) {
    case SignIn::AUTH_WITH_FACEBOOK:
    case SignIn::AUTH_WITH_FACEBOOK_SILENTLY:
      return Method::Facebook;
    case SignIn::AUTH_WITH_DEVICE:
      return Method::Device;
    default:
      return Method::None;
  }
}

SignIn SilentWayOf(Method method) {
  if (method == Method::Device) return SignIn::AUTH_WITH_DEVICE;
  if (method == Method::Facebook) return SignIn::AUTH_WITH_FACEBOOK_SILENTLY;
  return SignIn::None;
}

// Another user, or another method, is another account: the servers that knew the last one do not
// know this one.
void NoteAccepted(const std::string& address) {
  SignInRecord& record = Record();
  const AuthClient& client = AuthClient::Instance();
  if (client.AuthMethod() != record.method || client.UserId() != record.userId) {
    record.acceptedAt.clear();
  }
  record.method = client.AuthMethod();
  record.userId = client.UserId();
  record.acceptedAt.insert(address);
}

void SignInHereIfNeeded() {
  SignInRecord& record = Record();
  if (IsSignedIn() || !requests::IsConnected() || !AccountNeedsSignInHere()) return;
  if (!record.lobby.expired()) return util::Invoke(record.signInHereLater);
  record.sentOn.insert(ActiveAddress());
  SendSignIn(SilentWayOf(record.method), {}, {});
}

void StartSignIn(SignIn way, AuthClient::Success onSuccess, AuthClient::Failure onFailure) {
  AuthClient& client = AuthClient::Instance();
  if (way == SignIn::AUTH_WITH_DEVICE) client.AuthWithDeviceId(onSuccess, onFailure);
  if (way == SignIn::AUTH_WITH_FACEBOOK_SILENTLY) {
    client.AuthWithFacebookSilently(onSuccess, onFailure);
  }
  if (way == SignIn::AUTH_WITH_FACEBOOK) client.AuthWithFacebook(onSuccess, onFailure);
}

}  // namespace

bool IsSignedIn() {
  return AuthClient::Instance().IsAuthenticated() && Record().acceptedAt.contains(ActiveAddress());
}

bool IsSignedInWith(Method method) {
  return IsSignedIn() && AuthClient::Instance().AuthMethod() == method;
}

bool IsFacebookLinked() {
  return IsSignedInWith(Method::Facebook) && Runtime::Current().facebook().IsLoggedIn();
}

void ChooseAccount(Method method) {
  if (Record().userId.empty()) Record().method = method;
}

bool AccountNeedsSignInHere() {
  const SignInRecord& record = Record();
  return record.method != Method::None && !record.acceptedAt.contains(ActiveAddress()) &&
         !record.sentOn.contains(ActiveAddress());
}

void NoteConnected() { Record().sentOn.erase(ActiveAddress()); }

void AskToSignIn(SignIn way) { Record().asked = way; }

bool IsSignInPending() { return Record().asked != SignIn::None || AccountNeedsSignInHere(); }

SignIn TakePendingSignIn() {
  SignInRecord& record = Record();
  SignIn way = std::exchange(record.asked, SignIn::None);
  if (way == SignIn::None && AccountNeedsSignInHere()) way = SilentWayOf(record.method);
  // An asked sign-in of the account's own method stands for the account's.
  if (way != SignIn::None && MethodOf(way) == record.method) record.sentOn.insert(ActiveAddress());
  return way;
}

bool IsSigningInHere() { return Record().onItsWay.contains(ActiveAddress()); }

void SendSignIn(SignIn way, AuthClient::Success onSuccess, AuthClient::Failure onFailure) {
  SignInRecord& record = Record();
  // A Facebook login that the kit already holds opens no dialog: it is the account's silent one.
  const bool isAccounts =
      MethodOf(way) == record.method &&
      (way != SignIn::AUTH_WITH_FACEBOOK || Runtime::Current().facebook().IsLoggedIn());
  if (isAccounts && IsSigningInHere()) {
    record.onItsWay[ActiveAddress()].push_back({std::move(onSuccess), std::move(onFailure)});
    return;
  }
  if (isAccounts) record.onItsWay[ActiveAddress()];
  const auto answered = [isAccounts, address = ActiveAddress()] {
    if (!isAccounts) return std::vector<Waiter>{};
    auto node = Record().onItsWay.extract(address);
    return node ? std::move(node.mapped()) : std::vector<Waiter>{};
  };
  StartSignIn(
      way,
      [answered, onSuccess](const auth::AuthResult& result) {
        NoteAccepted(AuthClient::Instance().AnsweredAddress());
        AdoptProfile(result);
        const std::vector<Waiter> waiters = answered();
        util::Invoke(onSuccess, result);
        for (const Waiter& waiter : waiters) util::Invoke(waiter.onSuccess, result);
        SignInHereIfNeeded();
      },
      [answered, onFailure](const requests::ResponseError& error) {
        const std::vector<Waiter> waiters = answered();
        util::Invoke(onFailure, error);
        for (const Waiter& waiter : waiters) util::Invoke(waiter.onFailure, error);
      });
}

void SetSignInHereLater(const util::Lifetime& lobby, util::Action arrange) {
  Record().lobby = lobby.token();
  Record().signInHereLater = std::move(arrange);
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
  Record().method = Method::None;
  Record().userId.clear();
  Record().acceptedAt.clear();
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
