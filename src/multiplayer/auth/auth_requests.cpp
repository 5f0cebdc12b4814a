#include "multiplayer/auth/auth_requests.h"

#include "util/log.h"

using enum util::Role;

namespace com::quarnel::multiplayer::auth {

void AuthResult::Fields(util::Archive& field) {
  field("userId", userId, kIdentifies);
  field("displayName", displayName);
  field("displayImage", displayImage);
  field("countryISO", countryISO);
  field("chips", chips);
  field("highestChips", highestChips);
  field("handPlayed", handPlayed);
  field("handWon", handWon);
  field("hasDailyBonus", hasDailyBonus);
  field("dailyBonusAmount", dailyBonusAmount);
  field("hasWeeklyReward", hasWeeklyReward);
  field("weeklyRewardAmount", weeklyRewardAmount);
  field("weeklyRewardRank", weeklyRewardRank);
}

void AuthRequest::PendingFields(util::Archive& field) {
  field("pendingChips", pendingChips);
  field("pendingHandPlayedCount", pendingHandPlayedCount);
  field("pendingHandWonCount", pendingHandWonCount);
}

void AuthWithDeviceIdRequest::Fields(util::Archive& field) {
  field("deviceId", deviceId, kIdentifies);
  field("isCreateAccount", isCreateAccount);
  PendingFields(field);
}

void AuthWithFacebookRequest::Fields(util::Archive& field) {
  field("accessTokenJson", accessTokenJson);
  field("deviceId", deviceId, kIdentifies);
  field("isCreateAccount", isCreateAccount);
  field("isLinkGuestAccount", isLinkGuestAccount);
  PendingFields(field);
}

void AuthWithFacebookRequest::LogSending(std::string_view) const {
  util::LogInfo("sending fb auth request");
}

}  // namespace com::quarnel::multiplayer::auth
