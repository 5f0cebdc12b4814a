// The two sign-in requests and their reply. The device identifier and the access token are secrets.
#pragma once

#include <cstdint>
#include <string>

#include "multiplayer/requests/request.h"

namespace com::quarnel::multiplayer::auth {

struct AuthResult {
  std::string userId;
  std::string displayName;
  int displayImage = 0;
  std::string countryISO;
  std::int64_t chips = 0;  // With the bonus, the reward and the reported chips.
  std::int64_t highestChips = 0;
  int handPlayed = 0;
  int handWon = 0;
  bool hasDailyBonus = false;
  std::int64_t dailyBonusAmount = 0;
  bool hasWeeklyReward = false;
  std::int64_t weeklyRewardAmount = 0;
  int weeklyRewardRank = 0;

  bool IsComplete() const { return !userId.empty(); }
  void Fields(util::Archive& field);
};

struct AuthRequest : requests::Request {
  using Result = AuthResult;

  std::string deviceId;
  bool isCreateAccount = false;
  std::int64_t pendingChips = 0;
  // The offline counters as running totals, not what was added since the last sign-in.
  int pendingHandPlayedCount = 0;
  int pendingHandWonCount = 0;

 protected:
  using Request::Request;
  void PendingFields(util::Archive& field);
};

struct AuthWithDeviceIdRequest : AuthRequest {
  static constexpr char kEvent[] = "authWithDeviceIdRequest";

  AuthWithDeviceIdRequest() : AuthRequest(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct AuthWithFacebookRequest : AuthRequest {
  static constexpr char kEvent[] = "authWithFacbookIdRequest";  // The server spells it so.

  std::string accessTokenJson;
  bool isLinkGuestAccount = false;

  AuthWithFacebookRequest() : AuthRequest(kEvent) {}
  void Fields(util::Archive& field) override;

 protected:
  void LogSending(std::string_view json) const override;
};

}  // namespace com::quarnel::multiplayer::auth
