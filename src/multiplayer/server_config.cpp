/*
 * Finds kinds of table by id, position or bet, and names the settings' fields for a
 * `util::Archive`. Each struct has one `Fields` method, and the outer one hands over the table
 * lists and the AFK limits as fields of their own. The lookups search those same lists and change
 * nothing, so a miss yields a fallback and not an error.
 */
#include "multiplayer/server_config.h"

#include <fmt/core.h>

#include <algorithm>

using enum util::Role;

namespace {

using TableConfig = ServerConfig::TableConfig;

// Returns a copy, so the result stays valid when the lists change. If two tables share an id, the
// first one wins.
TableConfig WithId(const std::vector<TableConfig>& tables, int id, const TableConfig& fallback) {
  const auto found = std::ranges::find(tables, id, &TableConfig::id);
  return found == tables.end() ? fallback : *found;
}

}  // namespace

void ServerConfig::TableConfig::Fields(util::Archive& field) {
  field("id", id, kIdentifies);
  field("betAmount", betAmount, kIdentifies);  // A private table's kind is found by it.
  field("minChipsRequired", minChipsRequired);
}

std::string ServerConfig::AFK::ToString() const {
  return fmt::format("afkLimit: {}; afkTurnLimit: {}; afkTurnLeaveLimit: {}", afkLimit,
                     afkTurnLimit, afkTurnLeaveLimit);
}

void ServerConfig::AFK::Fields(util::Archive& field) {
  field("afkLimit", afkLimit);
  field("afkTurnLimit", afkTurnLimit);
  field("afkTurnLeaveLimit", afkTurnLeaveLimit);
}

TableConfig ServerConfig::GetOnlineTableConfig(int tableId) const {
  return WithId(onlineTableConfigs, tableId, defaultTableConfig);
}

TableConfig ServerConfig::GetPrivateTableConfig(int tableId) const {
  return WithId(privateTableConfigs, tableId, defaultTableConfig);
}

// Takes a position in the list, not an id: with three tables, 0 to 2 are found, while -1 and 3
// give the default. The bounds are checked first because indexing a vector does not check them.
TableConfig ServerConfig::GetOnlineTableConfigAt(int index) const {
  return index >= 0 && index < OnlineTableCount() ? onlineTableConfigs[index] : defaultTableConfig;
}

int ServerConfig::GetPrivateTableConfigId(std::int64_t betAmount) const {
  const auto found = std::ranges::find(privateTableConfigs, betAmount, &TableConfig::betAmount);
  // The first table with exactly this bet wins. A result of 0 cannot be told from a table whose
  // own id is 0.
  return found == privateTableConfigs.end() ? 0 : found->id;
}

void ServerConfig::Fields(util::Archive& field) {
  field("clientVersion", clientVersion);
  field("mainServerURL", mainServerURL);
  field("backupServerURL", backupServerURL);
  field("isRouteToBackup", isRouteToBackup);
  field("isServerReadyToUpdate", isServerReadyToUpdate);
  field("rewardVideoAdBonus", rewardVideoAdBonus);
  field("isPrivateTableActive", isPrivateTableActive, kUnread);
  field("onlineTableConfigs", onlineTableConfigs, kIdentifies);
  field("privateTableConfigs", privateTableConfigs, kIdentifies);
  field("offlineTableBetAmount", offlineTableBetAmount);
  field("bidWaitTime", bidWaitTime);
  field("turnWaitTime", turnWaitTime);
  field("turnWaitTimeExtra", turnWaitTimeExtra);
  field("bidWaitTimeExtra", bidWaitTimeExtra);
  field("doubleWaitTime", doubleWaitTime);
  field("redoubleWaitTime", redoubleWaitTime);
  field("setTrumpWaitTime", setTrumpWaitTime);
  field("singleHandWaitTime", singleHandWaitTime);
  field("waitTimeForPreferredParticipants", waitTimeForPreferredParticipants);
  field("isShowLobbyAd", isShowLobbyAd);
  field("afk", afk);
  field("isShowPromoButton", isShowPromoButton);
  field("promoAppsName", promoAppsName);
  field("promoPackageName", promoPackageName);
  field("isBetBotChips", isBetBotChips);
  field("isBotTakeWinningChips", isBotTakeWinningChips);
  field("isOnlineAvailable", isOnlineAvailable);
  field("isPrivateAvailable", isPrivateAvailable);
  field("isOfflineAvailable", isOfflineAvailable);
  // Asked of the archive because this field belongs to the saved form alone. In another dialect
  // the name is not mentioned at all, and the member keeps its value.
  if (field.dialect() == util::Dialect::Snapshot) field("defaultTableConfig", defaultTableConfig);
}
