// The lobby server's settings, as they come over the wire and as they are saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "util/record.h"

struct ServerConfig {
  // A kind of table.
  struct TableConfig {
    int id = 0;
    std::int64_t betAmount = 0;  // For each seat.
    std::int64_t minChipsRequired = 0;

    void Fields(util::Archive& field);
    bool operator==(const TableConfig&) const = default;
  };

  // How many decisions a user may let run out before being treated as away from the keyboard.
  struct AFK {
    int afkLimit = 0;
    int afkTurnLimit = 0;
    int afkTurnLeaveLimit = 0;

    std::string ToString() const;
    void Fields(util::Archive& field);
  };

  int clientVersion = 0;  // The version of the app that the server asks for.
  // An address that was left out, or that is of no use (an empty one too), gets the built-in one.
  std::optional<std::string> mainServerURL;
  std::optional<std::string> backupServerURL;
  bool isRouteToBackup = false;
  bool isServerReadyToUpdate = false;  // Under maintenance.
  std::int64_t rewardVideoAdBonus = 0;
  bool isPrivateTableActive = false;
  std::vector<TableConfig> onlineTableConfigs;
  std::vector<TableConfig> privateTableConfigs;
  std::int64_t offlineTableBetAmount = 1000;

  // Seconds.
  int bidWaitTime = 10;
  int turnWaitTime = 10;
  int turnWaitTimeExtra = 3;
  int bidWaitTimeExtra = 3;
  int doubleWaitTime = 10;
  int redoubleWaitTime = 10;
  int setTrumpWaitTime = 10;
  int singleHandWaitTime = 10;
  int waitTimeForPreferredParticipants = 20;

  bool isShowLobbyAd = false;
  AFK afk;
  bool isShowPromoButton = false;
  std::string promoAppsName;
  std::string promoPackageName;
  bool isBetBotChips = false;          // Computer seats bet too.
  bool isBotTakeWinningChips = false;  // And then share a won pot.
  bool isOnlineAvailable = false;
  bool isPrivateAvailable = false;
  bool isOfflineAvailable = true;
  TableConfig defaultTableConfig{0, 1000, 1000};  // Saved, but never on the wire.

  // These three fall back on `defaultTableConfig`.
  TableConfig GetOnlineTableConfig(int tableId) const;
  TableConfig GetPrivateTableConfig(int tableId) const;
  TableConfig GetOnlineTableConfigAt(int index) const;
  // 0 when no private table has that bet.
  int GetPrivateTableConfigId(std::int64_t betAmount) const;
  int OnlineTableCount() const { return static_cast<int>(onlineTableConfigs.size()); }

  std::string MainServerURL() const { return mainServerURL.value_or(""); }
  void SetMainServerURL(std::string url) { mainServerURL = std::move(url); }
  std::string BackupServerURL() const { return backupServerURL.value_or(""); }
  void SetBackupServerURL(std::string url) { backupServerURL = std::move(url); }

  std::string_view SnapshotType() const { return "ServerConfig"; }
  void Fields(util::Archive& field);
};
