// The two sign-in requests and their reply. The device identifier and the access token are secrets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "multiplayer/requests/request.h"

namespace com::quarnel::multiplayer::auth {

struct AuthResult {
  // The account's own values are none when the reply lacks them or holds one that cannot be read:
  // the app then keeps what it knew, as no default may stand in for the user's chips or name.
  std::string userId;
  std::optional<std::string> displayName;
  std::optional<int> displayImage;
  std::optional<std::string> countryISO;
  std::optional<std::int64_t> chips;  // With the bonus, the reward and the reported chips.
  std::optional<std::int64_t> highestChips;
  std::optional<int> handPlayed;
  std::optional<int> handWon;
  // A bonus or reward whose amount cannot be read is not announced.
  bool hasDailyBonus = false;
  std::optional<std::int64_t> dailyBonusAmount;
  bool hasWeeklyReward = false;
  std::optional<std::int64_t> weeklyRewardAmount;
  std::optional<int> weeklyRewardRank;  // A reward is announced without a rank that cannot be read.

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
